// What a screen reader finds: every control named and described in the
// accessibility tree of the real window.
#include <QAccessible>
#include <algorithm>
#include <vector>
#include <string>

#include "tests/ui/window_fixture.h"

namespace orbivast::testing {
namespace {

using AccessibilityTest = WindowTest;

// Every accessible object below `root`, depth first.
void Collect(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& found) {
    if (!root) return;
    found.push_back(root);
    for (int i = 0; i < root->childCount(); ++i) Collect(root->child(i), found);
}

TEST_F(AccessibilityTest, EveryControlHasANameAndADescription) {
    Click("RadioButton2");
    Click("Button9");  // shows every panel but the information page
    std::vector<QAccessibleInterface*> tree;
    Collect(QAccessible::queryAccessibleInterface(form_.get()), tree);

    const char* controls[] = {"PaintBox1", "PaintBox2", "RadioButton1", "RadioButton2", "RadioButton3",
                              "RadioButton4", "RadioButton5", "Button1", "Button4", "Button6", "Button2",
                              "Button3", "Button9", "Button8", "ScrollBar1"};
    for (const char* name : controls) {
        QWidget* control = Control(name);
        const auto found = std::find_if(tree.begin(), tree.end(), [&](QAccessibleInterface* node) {
            return node->object() == control;
        });
        ASSERT_NE(found, tree.end()) << name << " is not in the accessibility tree";
        EXPECT_FALSE((*found)->text(QAccessible::Name).trimmed().isEmpty()) << name;
        EXPECT_FALSE((*found)->text(QAccessible::Description).trimmed().isEmpty()) << name;
    }
}

TEST_F(AccessibilityTest, TheLightConeCloseButtonIsNamedByWhatItDoes) {
    Click("RadioButton2");
    Click("Button9");
    QAccessibleInterface* close = QAccessible::queryAccessibleInterface(Control("Button8"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(QAccessible::Name), "Lichtkegel schließen");
}

}  // namespace
}  // namespace orbivast::testing
