// Reading the New Level dialog's size fields: decimal numbers with sign, fraction and
// exponent, rounded half to even; anything else counts as 0.
#include <gtest/gtest.h>

#include <cmath>

#include "ui/newlevel.h"

TEST(FieldValue, ReadsTheNumberAtTheStartOfTheText) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"20", 20},    {"007", 7},   {"-5", -5},   {"+9", 9},
        {" 12", 12},   {"2.5", 2},   {"3.5", 4},   {"-2.5", -2},
        {".5", 0},     {"1.51", 2},  {"9.", 9},    {"2E1", 20},
        {"1e+2", 100}, {"5E-1", 0},  {"9E9", 9e9}, {"1E", 1},
        {"1E+", 1},    {"12ab", 12}, {"1.2.3", 1}, {"abc", 0},
        {"", 0},       {"-", 0},     {".", 0},     {"E5", 0},
        {"0x10", 0},   {"inf", 0},   {"nan", 0},   {"1E999", HUGE_VAL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FieldValue(c.text), c.value) << '"' << c.text << '"';
}
