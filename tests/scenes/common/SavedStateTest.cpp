/*
 * Runs one list of fields through a writer or a reader, so the same calls turn members into XML
 * attributes and attributes back into members.
 */
#include "scenes/common/SavedStateXml.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

namespace {

struct Fields {
    bool flag = true;
    float seconds = 30.7f;
    float angle = 1.5f;
    int code[2] = {4, -2};

    void List(TSavedState&& saved)
    {
        saved.Field("flag", flag);
        saved.Field("seconds", seconds);
        saved.FieldWithFraction("angle", angle);
        // The 1 is the number of the first attribute: code[0] is saved as code1 and code[1] as
        // code2.
        saved.Fields("code", code, 1);
    }
};

TEST(SavedState, FieldsAreWrittenInOrderAndTimesAsWholeSeconds)
{
    TiXmlElement element("scene");
    Fields().List(TSavedStateWriter(element));
    TiXmlPrinter printer;
    element.Accept(&printer);
    EXPECT_STREQ(printer.CStr(), "<scene flag=\"1\" seconds=\"30\" angle=\"1.5\" code1=\"4\" code2=\"-2\" />\n");
}

TEST(SavedState, AnAngleWithItsFractionComesBackExactly)
{
    TiXmlElement element("scene");
    Fields written;
    written.angle = 3.66519141f;
    written.List(TSavedStateWriter(element));
    Fields read;
    read.List(TSavedStateReader(element, true));
    EXPECT_EQ(read.angle, written.angle);
}

TEST(SavedState, WhatIsAbsentOrNoNumberReadsAsZero)
{
    TiXmlDocument document;
    // flag and code1 are absent and seconds is not a number, so the starting values true, 4 and
    // 30.7 must give way to zero rather than survive the read.
    document.Parse("<scene seconds='nan' angle='2.25' code2='9'/>");
    Fields fields;
    fields.List(TSavedStateReader(*document.RootElement(), true));
    EXPECT_FALSE(fields.flag);
    EXPECT_EQ(fields.seconds, 0);
    EXPECT_EQ(fields.angle, 2.25f);
    EXPECT_EQ(fields.code[0], 0);
    EXPECT_EQ(fields.code[1], 9);
}

} // namespace
