/*
 * These tests check that focusControl either gives a control the focus or throws InvalidOperation
 * and leaves the focus where it was. Each case prepares a control inside a panel, while a second
 * editor outside that panel holds the focus at the start.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <functional>

#include "widgets/Focus.h"

namespace spravka::widgets {
namespace {

struct FocusCase {
    const char* name;
    std::function<void(QWidget& panel, QLineEdit& control)> prepare;
    bool focusable;
};

void PrintTo(const FocusCase& focusCase, std::ostream* out) {
    *out << focusCase.name;
}

class FocusControl : public testing::TestWithParam<FocusCase> {};

TEST_P(FocusControl, GivesTheFocusOnlyToAShownAndEnabledControl) {
    QWidget window;
    auto* panel = new QWidget(&window);
    auto* control = new QLineEdit(panel);
    auto* other = new QLineEdit(&window);
    window.show();
    // The window has to be shown and active before setFocus can take effect, so both come before
    // the starting focus is given.
    QApplication::setActiveWindow(&window);
    other->setFocus();
    // The change is made after the other editor has the focus. That editor is not in the panel, so
    // hiding or disabling the panel does not disturb it.
    GetParam().prepare(*panel, *control);
    if (GetParam().focusable) {
        focusControl(control);
        EXPECT_TRUE(control->hasFocus());
    } else {
        try {
            focusControl(control);
            FAIL() << "no error";
        } catch (const InvalidOperation& error) {
            EXPECT_STREQ(error.what(), "Cannot focus a disabled or invisible window");
        }
        EXPECT_TRUE(other->hasFocus());
    }
}

// Qt::NoFocus only keeps Tab and clicks from focusing a control, so focusing it from code still
// works. A hidden or disabled parent makes the control unfocusable although its own settings are
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    Controls, FocusControl,
    testing::Values(FocusCase{"ShownAndEnabled", [](QWidget&, QLineEdit&) {}, true},
                    FocusCase{"NoTabStop", [](QWidget&, QLineEdit& control) { control.setFocusPolicy(Qt::NoFocus); },
                              true},
                    FocusCase{"Hidden", [](QWidget&, QLineEdit& control) { control.hide(); }, false},
                    FocusCase{"Disabled", [](QWidget&, QLineEdit& control) { control.setEnabled(false); }, false},
                    FocusCase{"ParentHidden", [](QWidget& panel, QLineEdit&) { panel.hide(); }, false},
                    FocusCase{"ParentDisabled", [](QWidget& panel, QLineEdit&) { panel.setEnabled(false); }, false}),
    [](const testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spravka::widgets
