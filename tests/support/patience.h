#pragma once
// How long a test waits for a condition before it gives up. Every wait ends
// as soon as its condition holds, so this bound costs a passing test nothing:
// it only turns a hang into a failure. It is far beyond what a two-core CI
// machine under load needs with the sanitizers on, so that no test depends
// on how fast the machine is. (A failed QTRY_* then polls twice as long
// again, to report by how much it missed.)

#include <QtTest/QtTest>

namespace qv::test {

inline constexpr int patienceMs = 30000;

} // namespace qv::test

// QtTest's own QTRY_* give up after 5 s of polling: the same macros with the
// bound above. (Each one stays bounded, and reports as QtTest's do.)
#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#undef QTRY_COMPARE_EQ
#undef QTRY_COMPARE_NE
#undef QTRY_COMPARE_LT
#undef QTRY_COMPARE_LE
#undef QTRY_COMPARE_GT
#undef QTRY_COMPARE_GE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, qv::test::patienceMs)
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, qv::test::patienceMs)
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, qv::test::patienceMs)
#define QTRY_COMPARE_EQ(left, right) QTRY_COMPARE_EQ_WITH_TIMEOUT(left, right, qv::test::patienceMs)
#define QTRY_COMPARE_NE(left, right) QTRY_COMPARE_NE_WITH_TIMEOUT(left, right, qv::test::patienceMs)
#define QTRY_COMPARE_LT(left, right) QTRY_COMPARE_LT_WITH_TIMEOUT(left, right, qv::test::patienceMs)
#define QTRY_COMPARE_LE(left, right) QTRY_COMPARE_LE_WITH_TIMEOUT(left, right, qv::test::patienceMs)
#define QTRY_COMPARE_GT(left, right) QTRY_COMPARE_GT_WITH_TIMEOUT(left, right, qv::test::patienceMs)
#define QTRY_COMPARE_GE(left, right) QTRY_COMPARE_GE_WITH_TIMEOUT(left, right, qv::test::patienceMs)
