// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A control's persisted properties, described once. Each row gives the
// store name, the getter (which is the property's identity in code), where
// the value is kept, its default, what a change does and the unit it is
// stored in. From the rows come the creation defaults (reset), reading a
// store (load), writing one (save, defaults store nothing) and the plain
// setters (change: store, refit, redraw, report the store name). A setter
// with a rule of its own (a clamp, a coupling) applies it and then calls
// change(), or does its work and calls report(); no setter repeats a name.
//
//     class Dial : public QWidget {            // in the header
//         struct Fields { int32_t Max; bool Fade; };   // the control's own state
//         using Table = controls::PropertyTable<Dial, Fields>;
//         static const Table &properties();
//         Fields m_{};
//     };
//
//     const Dial::Table &Dial::properties()     // in the .cpp
//     {
//         using T = Table;
//         //                       fields    hooks: redraw, resize handling, change signal
//         static const Table table(&Dial::m_, {&Dial::Repaint, &Dial::refit, &Dial::propertyChanged}, {
//         // store name getter           kept in              default          on change  unit
//         {"Max",       &Dial::Max,       &Fields::Max,         100,             T::Redraw},
//         {"Fade",      &Dial::Fade,      &Fields::Fade,        false,           T::RedrawIf(&Dial::On)},
//         {"BackColor", &Dial::BackColor, &Dial::keepBackColor, 0x8000000Fu,     T::Redraw},
//         {"Font",      &Dial::Font,      &Dial::keepFont,      &Dial::hostFont, T::Redraw},
//         {"Radius",    &Dial::Radius,    &Fields::Radius,      25,              T::Resize, Unit::TwipsX},
//         {"Picture",   &Dial::Picture,   &Dial::keepPicture,   platform::Picture()}, // reported only
//         } /*, optional save order: {"Radius", "Max", ...} */);
//         return table;
//     }
//     void Dial::setMax(int32_t v) { properties().change(*this, &Dial::Max, v); }
//     void Dial::setPicture(const platform::Picture &p)
//     {
//         ...its own work...
//         properties().report(*this, &Dial::Picture);
//     }
//
// The hooks are members: redraw() and resize() without arguments, the change
// signal taking the store name. An effect combines: T::Resize | T::Redraw.
//
// "Kept in" is a member of the fields struct, or a member function that
// stores without side effects (it is what load and reset use). A default is
// a value, or a const member function for one that depends on the host
// (the ambient font). Store names are compared without regard to case and a
// value equal to its default is not stored (platform::PropertyBag).
//
// Units: a pixel quantity stored in twips of the x or y axis. A 16-bit field
// is stored as a single-precision real, a 32-bit field as a double; loading
// rounds back to whole pixels (platform::DivRounded) and saturates a 16-bit
// field.
//
// Load reads the rows in table order; save writes them in table order too,
// unless the table is given a save order (every store name once).

#include "platform/colors.h"
#include "platform/fontdesc.h"
#include "platform/picture.h"
#include "platform/propertybag.h"
#include "platform/twips.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace controls {

enum class Unit : uint8_t { None, TwipsX, TwipsY };

// A picture property that tells no picture (nullopt) from a picture object
// without an image; stored as nothing and as an empty text.
using PictureSlot = std::optional<platform::Picture>;

namespace detail {

double TwipsPerPixel(Unit unit);
// Reports a table whose rows or save order do not fit together.
[[noreturn]] void BadTable(const std::string &what);

template <class T> T Read(const platform::PropertyBag &bag, const QString &name, const T &def, Unit unit)
{
    if constexpr (std::is_same_v<T, bool>) {
        return bag.readFlag(name, def);
    } else if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t>) {
        if (unit == Unit::None)
            return std::is_same_v<T, int16_t> ? bag.readInt16(name, def) : bag.readInt32(name, def);
        const double tpp = TwipsPerPixel(unit);
        if constexpr (std::is_same_v<T, int16_t>) {
            const int32_t px = platform::DivRounded(bag.readFloat(name, static_cast<float>(def * tpp)), tpp);
            return static_cast<int16_t>(std::clamp<int32_t>(px, std::numeric_limits<int16_t>::min(),
                                                            std::numeric_limits<int16_t>::max()));
        } else {
            return platform::DivRounded(bag.readDouble(name, def * tpp), tpp);
        }
    } else if constexpr (std::is_same_v<T, float>) {
        return bag.readFloat(name, def);
    } else if constexpr (std::is_same_v<T, platform::ColorValue>) {
        return bag.readColor(name, def);
    } else if constexpr (std::is_same_v<T, QString>) {
        return bag.readString(name, def);
    } else if constexpr (std::is_same_v<T, platform::FontDesc>) {
        return bag.readFont(name, def);
    } else if constexpr (std::is_same_v<T, PictureSlot>) {
        // Absent is no picture; present is a picture object, perhaps empty.
        if (!bag.contains(name))
            return std::nullopt;
        return bag.readPicture(name);
    } else {
        static_assert(std::is_same_v<T, platform::Picture>, "a property type the store does not hold");
        return bag.readPicture(name);
    }
}

template <class T>
void Write(platform::PropertyBag &bag, const QString &name, const T &value, const T &def, Unit unit)
{
    if constexpr (std::is_same_v<T, bool>) {
        bag.writeFlag(name, value, def);
    } else if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t>) {
        if (unit == Unit::None) {
            bag.writeInt32(name, value, def);
        } else {
            const double tpp = TwipsPerPixel(unit);
            if constexpr (std::is_same_v<T, int16_t>)
                bag.writeFloat(name, static_cast<float>(value * tpp), static_cast<float>(def * tpp));
            else
                bag.writeDouble(name, value * tpp, def * tpp);
        }
    } else if constexpr (std::is_same_v<T, float>) {
        bag.writeFloat(name, value, def);
    } else if constexpr (std::is_same_v<T, platform::ColorValue>) {
        bag.writeColor(name, value, def);
    } else if constexpr (std::is_same_v<T, QString>) {
        bag.writeString(name, value, def);
    } else if constexpr (std::is_same_v<T, platform::FontDesc>) {
        bag.writeFont(name, value, def);
    } else if constexpr (std::is_same_v<T, PictureSlot>) {
        // The default is no picture. An empty picture object is stored as an
        // empty text, so that it loads as an empty picture again.
        if (value && value->isNull())
            bag.writeString(name, QString(), QStringLiteral("none"));
        else
            bag.writePicture(name, value.value_or(platform::Picture()));
    } else {
        static_assert(std::is_same_v<T, platform::Picture>, "a property type the store does not hold");
        bag.writePicture(name, value); // the default is always no picture
    }
}

} // namespace detail

template <class Control, class Fields> class PropertyTable
{
public:
    // A getter: the property's identity and how save reads it.
    template <class R> using Getter = R (Control::*)() const;
    using Condition = Getter<bool>;

    // What a change through change() does once the value is kept, before
    // the store name is reported: refit (the control's resize handling),
    // then redraw, the redraw only while `when` holds if one is given.
    struct Effect
    {
        bool resize = false;
        bool redraw = false;
        Condition when = nullptr;

        friend constexpr Effect operator|(Effect a, Effect b)
        {
            return {a.resize || b.resize, a.redraw || b.redraw, a.when ? a.when : b.when};
        }
    };
    static constexpr Effect ReportOnly{};
    static constexpr Effect Redraw{false, true, nullptr};
    static constexpr Effect Resize{true, false, nullptr};
    static constexpr Effect RedrawIf(Condition when) { return {false, true, when}; }

    // The control's members a change calls.
    struct Hooks
    {
        void (Control::*redraw)();
        void (Control::*resize)();
        void (Control::*report)(const QString &name);
    };

    class Row
    {
    public:
        template <class R, class Keep, class Default>
        Row(const char *name, Getter<R> get, Keep keep, Default def, Effect effect = ReportOnly,
            Unit unit = Unit::None)
            : name_(QString::fromLatin1(name)), effect_(effect)
        {
            using T = std::remove_cvref_t<R>;
            static_assert(!std::is_same_v<T, platform::Picture> || std::is_same_v<Default, platform::Picture>,
                          "a picture's default is no picture");
            const auto defaultOf = [def](const Control &c) -> T {
                if constexpr (std::is_member_function_pointer_v<Default>)
                    return (c.*def)();
                else
                    return static_cast<T>(def);
            };
            const auto store = [keep](Control &c, Fields &f, const T &v) {
                if constexpr (std::is_member_object_pointer_v<Keep>)
                    f.*keep = v;
                else
                    (c.*keep)(v);
            };
            is_ = [get](const std::type_info &type, const void *getter) {
                return type == typeid(Getter<R>) && *static_cast<const Getter<R> *>(getter) == get;
            };
            set_ = [store](Control &c, Fields &f, const void *v) { store(c, f, *static_cast<const T *>(v)); };
            reset_ = [store, defaultOf](Control &c, Fields &f) { store(c, f, defaultOf(c)); };
            load_ = [store, defaultOf, unit, name = name_](Control &c, Fields &f,
                                                           const platform::PropertyBag &bag) {
                store(c, f, detail::Read<T>(bag, name, defaultOf(c), unit));
            };
            save_ = [get, defaultOf, unit, name = name_](const Control &c, platform::PropertyBag &bag) {
                detail::Write<T>(bag, name, (c.*get)(), defaultOf(c), unit);
            };
        }

        const QString &name() const { return name_; }

    private:
        friend class PropertyTable;

        QString name_;
        Effect effect_;
        std::function<bool(const std::type_info &, const void *)> is_;
        std::function<void(Control &, Fields &, const void *)> set_;
        std::function<void(Control &, Fields &)> reset_;
        std::function<void(Control &, Fields &, const platform::PropertyBag &)> load_;
        std::function<void(const Control &, platform::PropertyBag &)> save_;
    };

    PropertyTable(Fields Control::*fields, Hooks hooks, std::initializer_list<Row> rows,
                  std::initializer_list<const char *> saveOrder = {})
        : fields_(fields), hooks_(hooks), rows_(rows)
    {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            for (std::size_t j = 0; j < i; ++j)
                if (rows_[i].name_.compare(rows_[j].name_, Qt::CaseInsensitive) == 0)
                    detail::BadTable("the store name " + rows_[i].name_.toStdString() + " is in two rows");
            saveOrder_.push_back(i);
        }
        if (saveOrder.size() == 0)
            return;
        saveOrder_.clear();
        for (const char *name : saveOrder) {
            const std::size_t i = indexOf(QString::fromLatin1(name));
            if (std::find(saveOrder_.begin(), saveOrder_.end(), i) != saveOrder_.end())
                detail::BadTable(std::string("the save order names ") + name + " twice");
            saveOrder_.push_back(i);
        }
        if (saveOrder_.size() != rows_.size())
            detail::BadTable("the save order leaves out a property");
    }

    // Every property to its default, as a newly created control has it.
    void reset(Control &c) const
    {
        for (const Row &row : rows_)
            row.reset_(c, c.*fields_);
    }

    // Every property from the store, its default where absent. No setter
    // rules, redraws or reports.
    void load(Control &c, const platform::PropertyBag &bag) const
    {
        for (const Row &row : rows_)
            row.load_(c, c.*fields_, bag);
    }

    void save(const Control &c, platform::PropertyBag &bag) const
    {
        for (const std::size_t i : saveOrder_)
            rows_[i].save_(c, bag);
    }

    // Keeps the value, then refits, redraws and reports as the row says.
    template <class R>
    void change(Control &c, Getter<R> get, const std::type_identity_t<std::remove_cvref_t<R>> &value) const
    {
        const Row &row = rowOf(get);
        row.set_(c, c.*fields_, &value);
        if (row.effect_.resize)
            (c.*hooks_.resize)();
        if (row.effect_.redraw && (!row.effect_.when || (c.*row.effect_.when)()))
            (c.*hooks_.redraw)();
        (c.*hooks_.report)(row.name_);
    }

    // Reports a change made by a hand-written setter.
    template <class R> void report(Control &c, Getter<R> get) const { (c.*hooks_.report)(rowOf(get).name_); }

    template <class R> const QString &name(Getter<R> get) const { return rowOf(get).name_; }

    // The store names in the order save writes them.
    QStringList saveOrder() const
    {
        QStringList out;
        for (const std::size_t i : saveOrder_)
            out << rows_[i].name_;
        return out;
    }

private:
    template <class R> const Row &rowOf(Getter<R> get) const
    {
        for (const Row &row : rows_)
            if (row.is_(typeid(Getter<R>), &get))
                return row;
        detail::BadTable("a getter without a row");
    }

    std::size_t indexOf(const QString &name) const
    {
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i].name_.compare(name, Qt::CaseInsensitive) == 0)
                return i;
        detail::BadTable("the save order names " + name.toStdString() + ", which has no row");
    }

    Fields Control::*fields_;
    Hooks hooks_;
    std::vector<Row> rows_;
    std::vector<std::size_t> saveOrder_;
};

} // namespace controls
