// SPDX-License-Identifier: GPL-3.0-or-later
// ButtonEx properties: setter side effects, new-instance defaults, the store
// and the program's button instances.

#include "buttonfixture.h"

#include "platform/twips.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonDocument>

#include <functional>

namespace {

// Makes a picture of a single colour. The colour is a QRgb with red in the higher byte, the
// reverse of the 0x00BBGGRR order in which the button's colour properties are given.
QImage Filled(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

// Runs the setters one after another on the same button and uses the highlight rectangle as a
// probe for a redraw. The names in the table are compared with what propertyChanged reports, so
// they have to match the property names exactly.
TEST(ButtonExStore, EachSetterRedrawsOrNotAndReportsItsName)
{
    HostedButton h = StoredButton(80, 24, {}, false);
    ButtonEx &b = *h;
    const platform::Picture picture(Filled(4, 4, qRgb(1, 2, 3)));
    struct Setter
    {
        const char *name;
        std::function<void()> set;
        bool redraws;
    };
    // Some values are the ones the button already has, such as the caption "ButtonEx1" and Enabled
    // true. They still have to redraw and report, so a setter that returned early on an unchanged
    // value would fail here.
    const Setter setters[] = {
        {"AllowDefault", [&] { b.setAllowDefault(false); }, true},
        {"AllowFocus", [&] { b.setAllowFocus(false); }, true},
        {"Appearance", [&] { b.setAppearance(1); }, true},
        {"BackColor", [&] { b.setBackColor(0x8000000F); }, true},
        {"BorderStyle", [&] { b.setBorderStyle(1); }, true},
        {"Caption", [&] { b.setCaption("ButtonEx1"); }, true},
        {"CaptionOffsetX", [&] { b.setCaptionOffsetX(0); }, true},
        {"CaptionOffsetY", [&] { b.setCaptionOffsetY(0); }, true},
        {"Enabled", [&] { b.setEnabled(true); }, true},
        {"ForeColor", [&] { b.setForeColor(0x80000012); }, true},
        {"Font", [&] { b.setFont(b.Font()); }, true},
        {"HighlightColor", [&] { b.setHighlightColor(0x80000012); }, true},
        {"HighlightPicture", [&] { b.setHighlightPicture(false); }, true},
        {"MouseIcon", [&] { b.setMouseIcon(picture); }, false},
        {"MousePointer", [&] { b.setMousePointer(11); }, false},
        {"OLEDropMode", [&] { b.setOLEDropMode(1); }, false},
        {"Picture", [&] { b.setPicture(std::nullopt); }, true},
        {"PictureDisabled", [&] { b.setPictureDisabled(picture); }, false},
        {"PictureDown", [&] { b.setPictureDown(picture); }, false},
        {"PictureFocus", [&] { b.setPictureFocus(picture); }, false},
        {"PictureOffsetX", [&] { b.setPictureOffsetX(0); }, true},
        {"PictureOffsetY", [&] { b.setPictureOffsetY(0); }, true},
        {"PictureOver", [&] { b.setPictureOver(picture); }, false},
        {"RightToLeft", [&] { b.setRightToLeft(false); }, true},
        {"SkinDisabled", [&] { b.setSkinDisabled(picture); }, true},
        {"SkinDown", [&] { b.setSkinDown(picture); }, true},
        {"SkinFocus", [&] { b.setSkinFocus(picture); }, true},
        {"SkinOver", [&] { b.setSkinOver(picture); }, true},
        {"SkinUp", [&] { b.setSkinUp(picture); }, true},
        {"Style", [&] { b.setStyle(0); }, true},
        {"ToolTipText", [&] { b.setToolTipText("Pick me"); }, false},
        {"TransparentColor", [&] { b.setTransparentColor(0x00FF0000); }, true},
        {"Value", [&] { b.setValue(1); }, true},
        {"WhatsThisHelpID", [&] { b.setWhatsThisHelpID(7); }, false},
    };
    EventLog log(b);
    for (const Setter &s : setters) {
        // A redraw wipes the highlight rectangle; without one it stays.
        b.DrawHighlight();
        s.set();
        // Taken after the setter and before the highlight is cleared. If the setter redrew, as
        // Caption does, there is nothing left to clear and the surface stays equal to this copy;
        // after MouseIcon the rectangle is still there, and clearing it makes the two differ.
        const QImage after = b.surface().image();
        b.ClearHighlight();
        EXPECT_EQ(b.surface().image() == after, s.redraws) << s.name;
        // Exactly one report is expected from each setter, so a setter that goes through another
        // reporting setter would show up as an extra entry.
        EXPECT_EQ(log.take(), QStringList({QStringLiteral("propertyChanged ") + s.name})) << s.name;
    }
    // What they hand on to Qt.
    EXPECT_EQ(b.toolTip(), "Pick me");
    // Pointer number 11 is the wait cursor. It applies although a MouseIcon was set just before
    // it.
    EXPECT_EQ(b.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(b.property("whatsThisHelpId").toInt(), 7);
    b.setRightToLeft(true);
    EXPECT_EQ(b.layoutDirection(), Qt::RightToLeft);
}

// Follows which setters choose a state to draw and which draw the current one again. Value draws
// its own number as the state, whereas a new caption or HighlightPicture leaves the state alone.
TEST(ButtonExStore, ValueHighlightPictureAndEnabledDrawTheirOwnState)
{
    HostedButton h = StoredButton(80, 24, {}, false);
    ButtonEx &b = *h;
    b.setValue(2);
    EXPECT_EQ(b.CurrentState(), 2);
    b.setCaption("Still");
    EXPECT_EQ(b.CurrentState(), 2); // until the next state change
    b.setValue(3);
    EXPECT_EQ(b.CurrentState(), 3);
    // Drawing state 3 through Value does not disable the button; the look and the Enabled property
    // are separate.
    EXPECT_TRUE(b.Enabled());
    b.setHighlightPicture(true);
    EXPECT_EQ(b.CurrentState(), 3);
    b.setValue(2);
    b.setEnabled(false);
    EXPECT_EQ(b.CurrentState(), 2);
    b.setEnabled(true);
    // Enabling goes to state 1, not back to the 2 that was last set as Value.
    EXPECT_EQ(b.CurrentState(), 1);
}

// A new button has two stages: the constructor gives it a size, and create() then sets the
// properties one by one. The log is attached between the two, so it holds exactly what create()
// reports.
TEST(ButtonExStore, NewInstanceSetsEveryPropertyInOrder)
{
    // Fixes the conversion between twips and pixels, so that the result does not depend on the
    // screen the test runs on. The font comparison below uses the same 15.
    platform::FixTwipsPerPixel(15, 15);
    QWidget window;
    // Declared after its parent window and therefore destroyed first. In the other order the
    // window would try to delete a child that lives on the stack.
    ButtonEx b(&window);
    EXPECT_EQ(b.size(), QSize(80, 24));
    EventLog log(b);
    b.create();
    QStringList expected;
    // The order counts as well as the names, since the whole list is compared with the log.
    for (const char *name : {"AllowDefault",
                             "AllowFocus",
                             "Appearance",
                             "BackColor",
                             "BorderStyle",
                             "Caption",
                             "CaptionOffsetX",
                             "CaptionOffsetY",
                             "Enabled",
                             "ForeColor",
                             "Font",
                             "HighlightColor",
                             "HighlightPicture",
                             "MouseIcon",
                             "MousePointer",
                             "OLEDropMode",
                             "Picture",
                             "PictureDisabled",
                             "PictureDown",
                             "PictureFocus",
                             "PictureOffsetX",
                             "PictureOffsetY",
                             "PictureOver",
                             "RightToLeft",
                             "SkinDisabled",
                             "SkinDown",
                             "SkinFocus",
                             "SkinOver",
                             "SkinUp",
                             "Style",
                             "ToolTipText",
                             "TransparentColor",
                             "Value",
                             "WhatsThisHelpID"})
        expected << QStringLiteral("propertyChanged ") + name;
    EXPECT_EQ(log.take(), expected);
    EXPECT_EQ(b.CurrentState(), 1);
    EXPECT_EQ(b.Caption(), "ButtonEx1");
    // The font is not a fixed default: a new button takes over the font of the window it is placed
    // in.
    EXPECT_EQ(b.Font(), platform::FontDesc::fromQFont(window.font(), 15));
    // Empty pictures, not none: stored as such, the rest as defaults.
    ASSERT_TRUE(b.SkinUp().has_value());
    EXPECT_TRUE(b.SkinUp()->isNull());
    // Saving leaves out what equals its default. The empty pictures differ from having no picture,
    // so they are the entries that get written, in the order of saving and not in that of
    // create().
    platform::PropertyBag bag;
    b.save(bag);
    EXPECT_EQ(bag.names(),
              QStringList({"Picture", "PictureDisabled", "PictureDown", "PictureFocus", "PictureOver",
                           "MouseIcon", "SkinDisabled", "SkinDown", "SkinFocus", "SkinOver", "SkinUp"}));
    // Loading has to keep the difference between an empty picture and none: SkinUp comes back as a
    // value that is null, whereas a store without the entry gives no value at all.
    ButtonEx again(&window);
    again.load(bag);
    ASSERT_TRUE(again.SkinUp().has_value());
    EXPECT_TRUE(again.SkinUp()->isNull());
    EXPECT_FALSE(again.SkinUp() == std::nullopt);
}

// The counterpart of create(): with an empty store the properties take their defaults without
// being set, and the pictures are absent instead of empty.
TEST(ButtonExStore, AStoreWithOnlyTheSizeGivesTheDefaultButton)
{
    HostedButton h = StoredButton(80, 24, {}, false);
    EXPECT_EQ(h->Caption(), "ButtonEx1");
    EXPECT_EQ(h->surface().pixel(40, 3), 0x00C0C0C0u);
    EXPECT_EQ(FrameOf(h->surface()), "raised");
    EXPECT_FALSE(h->SkinUp().has_value());
    platform::PropertyBag saved;
    h->save(saved);
    // Nothing differs from the defaults, so nothing is written. The size is not part of the bag
    // either.
    EXPECT_TRUE(saved.isEmpty());
}

// Gives the properties values other than their defaults, because a property at its default would
// be left out of the bag and its place in the saving order could not be checked.
TEST(ButtonExStore, RoundTripInSaveOrder)
{
    HostedButton h = StoredButton(80, 24, {}, false);
    ButtonEx &b = *h;
    const platform::Picture picture(Filled(3, 2, qRgb(10, 20, 30)));
    platform::FontDesc font;
    font.name = "Liberation Serif";
    font.size = 12;
    font.weight = 700;
    font.italic = true;
    b.setAllowDefault(false);
    b.setAllowFocus(false);
    b.setAppearance(0);
    b.setBackColor(0x000080FF);
    b.setBorderStyle(4);
    b.setCaption("&Go && see");
    b.setCaptionOffsetX(-2);
    b.setCaptionOffsetY(3);
    b.setEnabled(false);
    b.setForeColor(0x00123456);
    b.setFont(font);
    b.setHighlightColor(0x00FF0000);
    b.setHighlightPicture(true);
    b.setMouseIcon(picture);
    b.setMousePointer(99);
    b.setOLEDropMode(1);
    b.setPicture(picture);
    // An empty picture among real ones, to be told apart from a missing picture after the trip
    // through JSON. SkinUp gets the same further down.
    b.setPictureDisabled(platform::Picture());
    b.setPictureDown(picture);
    b.setPictureFocus(picture);
    b.setPictureOffsetX(4);
    b.setPictureOffsetY(-4);
    b.setPictureOver(picture);
    b.setRightToLeft(true);
    b.setSkinDisabled(picture);
    b.setSkinDown(picture);
    b.setSkinFocus(picture);
    b.setSkinOver(picture);
    b.setSkinUp(platform::Picture());
    b.setStyle(1);
    b.setToolTipText("tip");
    b.setTransparentColor(0x00008080);
    b.setValue(0);
    b.setWhatsThisHelpID(12);

    platform::PropertyBag bag;
    b.save(bag);
    // Saving has an order of its own: Enabled comes right after Appearance, and MouseIcon and
    // MousePointer follow TransparentColor, unlike the order in which the setters were called
    // above.
    EXPECT_EQ(bag.names(), QStringList({"AllowDefault",
                                        "AllowFocus",
                                        "Appearance",
                                        "Enabled",
                                        "BackColor",
                                        "BorderStyle",
                                        "Caption",
                                        "CaptionOffsetX",
                                        "CaptionOffsetY",
                                        "ForeColor",
                                        "Font",
                                        "HighlightColor",
                                        "HighlightPicture",
                                        "OLEDropMode",
                                        "Picture",
                                        "PictureDisabled",
                                        "PictureDown",
                                        "PictureFocus",
                                        "PictureOffsetX",
                                        "PictureOffsetY",
                                        "PictureOver",
                                        "RightToLeft",
                                        "TransparentColor",
                                        "MouseIcon",
                                        "MousePointer",
                                        "SkinDisabled",
                                        "SkinDown",
                                        "SkinFocus",
                                        "SkinOver",
                                        "SkinUp",
                                        "Style",
                                        "ToolTipText",
                                        "Value",
                                        "WhatsThisHelpID"}));

    // Through JSON, as a window definition keeps it.
    const platform::PropertyBag stored = platform::PropertyBag::fromJson(bag.toJson());
    HostedButton copy = StoredButton(80, 24, stored, false);
    platform::PropertyBag again;
    copy->save(again);
    // Compared as text, so a failure prints both stores. A QJsonObject sorts its keys, which means
    // this line checks the contents and not the order; the order is covered by names() above.
    EXPECT_EQ(QJsonDocument(again.toJson()).toJson(), QJsonDocument(bag.toJson()).toJson());
    EXPECT_EQ(copy->Caption(), "&Go && see");
    // The single "&" marks G as the access key. The doubled one later in the caption stands for a
    // plain ampersand and sets no key.
    EXPECT_EQ(copy->accessKey(), "G");
    EXPECT_EQ(copy->Font(), font);
    EXPECT_FALSE(copy->isEnabled());
    ASSERT_TRUE(copy->Picture().has_value());
    // The pixels themselves are compared, so a picture that came back with the right size but
    // altered colours would fail.
    EXPECT_EQ(copy->Picture()->image(), b.Picture()->image());
    EXPECT_TRUE(copy->PictureDisabled().has_value() && copy->PictureDisabled()->isNull());
    EXPECT_EQ(copy->CurrentState(), 0); // the load's last redraw draws Value
}

// Loads the buttons from the window definitions and saves them again. What comes out has to equal
// what the definition holds, with no entry lost and no default added.
TEST(ButtonExStore, TheProgramsButtonsLoadAndSaveWhatTheirDefinitionsHold)
{
    // The size is that of the loaded widget in pixels. Name and index together pick the control,
    // since one form holds several buttons called ButtonEx1.
    struct Instance
    {
        const char *form, *name;
        int index;
        QSize size;
        const char *caption;
        bool enabled;
    };
    const Instance instances[] = {
        {":/forms/twfrm.json", "btnPick", 0, {64, 71}, "", true},
        {":/forms/settingfrm.json", "ButtonEx1", 0, {100, 27}, "Cancel", true},
        {":/forms/settingfrm.json", "ButtonEx1", 1, {100, 27}, "OK", true},
        {":/forms/settingfrm.json", "ButtonEx1", 2, {100, 27}, "Apply", true},
        {":/forms/aboutfrm.json", "ButtonEx1", -1, {85, 31}, "OK", true},
        {":/forms/eulafrm.json", "cmd1", -1, {115, 27}, "Continue", false},
    };
    for (const Instance &i : instances) {
        HostedButton h = LoadButton(i.form, i.name, i.index, false);
        EXPECT_EQ(h->size(), i.size) << i.name << i.index;
        EXPECT_EQ(h->Caption(), i.caption) << i.name << i.index;
        EXPECT_EQ(h->isEnabled(), i.enabled) << i.name << i.index;
        EXPECT_EQ(h->Font().name, "MS Sans Serif");
        platform::PropertyBag saved;
        h->save(saved);
        const QJsonObject defined = StoreOf(i.form, i.name, i.index).toJson();
        // An exact comparison: a definition that spelled out a default value would fail as well,
        // because save() leaves such entries out.
        EXPECT_EQ(saved.toJson(), defined) << i.name << i.index;
    }
    // Checks some loaded values directly. The round trip above would still succeed if loading and
    // saving misread a property in the same way.
    HostedButton about = LoadButton(":/forms/aboutfrm.json", "ButtonEx1", -1, false);
    EXPECT_EQ(about->BorderStyle(), 3);
    EXPECT_EQ(about->Font().weight, 700);
    EXPECT_EQ(about->HighlightColor(), 0x00FF0000u);
    EXPECT_EQ(about->TransparentColor(), 0x00008080u);
    HostedButton tile = LoadButton(":/forms/twfrm.json", "btnPick", 0, false);
    // Blue is the highest of the three bytes, so this is red 255, green 128 and blue 0, an orange.
    EXPECT_EQ(tile->BackColor(), 0x000080FFu);
    EXPECT_EQ(tile->BorderStyle(), 2);
}
