/*
 * gradeOf turns a percentage into a grade from 0 to 4, which rises at 80, 90, 96 and 105; a value
 * below zero gives 0.
 */
#include "Dragon/QNDragonSlayCCB.h"

#include <gmock/gmock.h>

namespace qan::test {
namespace {

TEST(DragonSlayGrade, EachGradeBeginsAtItsShareOfAGoodShake) {
    const struct {
        int percent;
        int grade;
    } kGrades[] = {{-5, 0}, {0, 0}, {79, 0}, {80, 1}, {89, 1}, {90, 2}, {95, 2}, {96, 3}, {104, 3}, {105, 4}, {120, 4}};
    for (const auto& [percent, grade] : kGrades) EXPECT_EQ(QNDragonSlayCCB::gradeOf(percent), grade) << percent;
}

}  // namespace
}  // namespace qan::test
