// textTestSupport.h — a fixed-width measurer installed for the length of a test, and small builders.
#pragma once
#include "text/textMeasurer.h"
#include "text/textUtils.h"
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// Every character 10 units wide, lines 16 high with ascent 12.
class FixedWidthText : public ::testing::Test {
protected:
    void SetUp() override { textUtils::setMeasurer(std::make_shared<fixedTextMeasurer>(10, 16, 12)); }
    void TearDown() override { textUtils::setMeasurer(nullptr); }
};
