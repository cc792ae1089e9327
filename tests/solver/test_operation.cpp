// SPDX-License-Identifier: GPL-3.0-or-later
// One operation of the search: which operator is allowed on which operands,
// the value it gives and how it is written.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver/operation.h"

namespace {

struct Case
{
    int32_t a;
    int32_t b;
    const char *leftText;
    const char *rightText; // "" stands for the decimal form of b
    int op;
    int32_t value;    // 0: not allowed
    const char *text; // after the operation; the left text when not allowed
};

TEST(Operation, FollowsTheOperatorTable)
{
    using namespace solver;
    const Case cases[] = {
        // 1 is never a factor or divisor: 5 and 1 give only (5+1) and (5-1),
        // and the division is not turned round either.
        {5, 1, "5", "", kAdd, 6, "(5+1)"},
        {5, 1, "5", "", kSubtract, 4, "(5-1)"},
        {5, 1, "5", "", kMultiply, 0, "5"},
        {5, 1, "5", "", kDivide, 0, "5"},
        {1, 5, "1", "", kMultiply, 0, "1"},
        {1, 5, "1", "", kDivide, 0, "1"},
        // A smaller left operand is written second under - and /.
        {4, 12, "4", "", kAdd, 16, "(4+12)"},
        {4, 12, "4", "", kSubtract, 8, "(12-4)"},
        {4, 12, "4", "", kMultiply, 48, "(4x12)"},
        {4, 12, "4", "", kDivide, 3, "(12/4)"},
        {3, 7, "3", "", kSubtract, 4, "(7-3)"},
        {2, 50, "(3-1)", "", kDivide, 25, "(50/(3-1))"},
        // Equal operands: no subtraction, division gives 1.
        {6, 6, "6", "", kSubtract, 0, "6"},
        {6, 6, "6", "", kDivide, 1, "(6/6)"},
        {1, 1, "1", "", kDivide, 0, "1"},
        // Division only when exact, in either direction.
        {12, 5, "12", "", kDivide, 0, "12"},
        {5, 12, "5", "", kDivide, 0, "5"},
        {12, 4, "(9+3)", "(2+2)", kDivide, 3, "((9+3)/(2+2))"},
        {57, 2, "((10+9)x(2+1))", "", kMultiply, 114, "(((10+9)x(2+1))x2)"},
        // A sum or product beyond 32 bits is not allowed.
        {2147483646, 1, "a", "", kAdd, 2147483647, "(a+1)"},
        {2147483647, 1, "a", "", kAdd, 0, "a"},
        {46340, 46340, "a", "", kMultiply, 2147395600, "(ax46340)"},
        {46341, 46341, "a", "", kMultiply, 0, "a"},
        {65536, 65536, "a", "", kMultiply, 0, "a"},
        {2147483647, 2, "a", "", kSubtract, 2147483645, "(a-2)"},
    };
    for (const Case &c : cases) {
        const Operation result = ApplyOperation(c.a, c.b, c.op, c.leftText, c.rightText);
        EXPECT_EQ(result.value, c.value) << c.a << " op" << c.op << " " << c.b;
        EXPECT_EQ(result.text, c.text) << c.a << " op" << c.op << " " << c.b;
    }
}

// The search counts the last chain level with AllowedCount and tries the
// operators only where MayReach says a target might be hit; both must agree
// with the operator rules everywhere, overflow edges included.
TEST(Operation, ShortcutsAgreeWithTheOperatorRules)
{
    using namespace solver;
    std::vector<int32_t> values;
    for (int32_t v = 1; v <= 120; ++v) {
        values.push_back(v);
    }
    values.insert(values.end(),
                  {9999, 46340, 46341, 65535, 65536, 1073741823, 1073741824, 2147483646, 2147483647});
    for (const int32_t a : values) {
        for (const int32_t b : values) {
            int allowed = 0;
            for (int op = kAdd; op <= kDivide; ++op) {
                const int32_t value = Combine(a, b, op).value;
                if (value != 0) {
                    ++allowed;
                    ASSERT_TRUE(MayReach(a, b, value)) << a << " op" << op << " " << b;
                }
            }
            ASSERT_EQ(AllowedCount(a, b), allowed) << a << ", " << b;
        }
    }
    EXPECT_FALSE(MayReach(5, 3, 7));
    EXPECT_FALSE(MayReach(5, 3, -1));
    EXPECT_TRUE(MayReach(3, 6, 2));
}

} // namespace
