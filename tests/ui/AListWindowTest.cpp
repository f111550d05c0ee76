/*
 * Exercises AListWindow through a small window that lists strings, one row view per string.
 * Templates are written as JSON, their behaviour types are registered, and the window is then
 * instantiated from them like any other scene object. Opening takes rows from a pool and cleaning
 * gives them back, so a second opening reuses the rows of the first. Rows in the pool stay among
 * the children of upgradesRoot but are inactive, which is why the tests look at active rows only.
 */
#include "ui/AListWindow.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Text.h"
#include "ui/UiRegistration.h"

namespace zorvic::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct Shelf {
    std::vector<std::string> entries;
};

class ShelfRow : public AView {
public:
    platform::Text* label = nullptr;
    // The base reads the row's widget tree first, because the label is looked up by its path
    // inside that tree.
    void ReadFields(platform::FieldReader& reader) {
        AView::ReadFields(reader);
        ReadViewWidget(reader, "label", label);
    }
};

class ShelfWindow : public AListWindow<ShelfRow, Shelf, std::string> {
public:
    void Open(Shelf& shelf) override {
        // Gives the rows of the previous opening back before new ones are taken; without it the
        // old entries would stay listed and nothing would be reused.
        CleanView();
        for (const std::string& entry : shelf.entries) TakeView().label->SetText(entry);
        // The base call records the shelf in data; the window keeps only a pointer, so the shelf
        // must outlive its use.
        AListWindow::Open(shelf);
    }
    void RefreshView() override {}
};

class AListWindowTest : public testing::UiTest {
protected:
    AListWindowTest() {
        Write("templates/ShelfRow.json",
              R"({"name": "ShelfRow", "behaviours": [{"type": "ShelfRow", "fields": {
            "widget": {"kind": "Panel", "name": "Row", "children": [{"kind": "Text", "name": "Label"}]},
            "label": "Label"}}]})");
        Write("templates/ShelfWindow.json", R"({"name": "ShelfWindow", "behaviours": [
            {"type": "CanvasHost", "fields": {"canvas": {"children": [{"kind": "CanvasGroup", "name": "Panel",
                "children": [{"kind": "Panel", "name": "List", "layout": {"children": "Vertical"}}]}]}}},
            {"type": "ShelfWindow", "fields": {"panel": "Panel", "upgradeTemplate": "ShelfRow",
                                               "upgradesRoot": "Panel/List"}}]})");
        // The names must equal the "type" texts in the templates above, and must be known before
        // MakeWindow instantiates them.
        engine->behaviours.Register<ShelfRow>("ShelfRow");
        engine->behaviours.Register<ShelfWindow>("ShelfWindow");
    }

    ShelfWindow& MakeWindow() {
        return *engine->scenes.Instantiate("ShelfWindow").GetBehaviour<ShelfWindow>();
    }

    // The labels of the rows shown, in list order.
    static std::vector<std::string> Shown(const ShelfWindow& window) {
        std::vector<std::string> labels;
        for (const auto& row : window.upgradesRoot->Children()) {
            // A parked row is still a child, so without this check it would be listed with its old
            // text.
            if (row->ActiveSelf()) labels.push_back(row->FindAs<platform::Text>("Label")->GetText());
        }
        return labels;
    }
};

TEST_F(AListWindowTest, ListsOneViewPerRecordAndReusesThem) {
    ShelfWindow& window = MakeWindow();
    Shelf three{{"axe", "bow", "cap"}};
    window.Open(three);
    EXPECT_EQ(window.data, &three);
    EXPECT_THAT(Shown(window), ElementsAre("axe", "bow", "cap"));
    ASSERT_EQ(window.views.size(), 3u);
    const ShelfRow* last = window.views.back();
    // The row's scene object hangs under the window's own object, while its widget sits in the
    // list under upgradesRoot.
    EXPECT_EQ(&last->GetTransform().Parent()->GetSceneObject(), &window.GetSceneObject());

    Shelf two{{"dart", "egg"}};
    window.Open(two);
    EXPECT_THAT(Shown(window), ElementsAre("dart", "egg"));
    // Rows go back in list order, so the "cap" row is on top of the pool and becomes the first row
    // of the next list.
    EXPECT_EQ(window.views.front(), last);             // the last one given back comes out first
    EXPECT_EQ(window.upgradesRoot->ChildCount(), 3u);  // nothing new was made
    // Three rows exist and two are in use, which leaves one in the pool.
    EXPECT_EQ(window.pool->cachedObjects.size(), 1u);

    window.CleanView();
    EXPECT_TRUE(window.views.empty());
    EXPECT_TRUE(Shown(window).empty());
    EXPECT_EQ(window.pool->cachedObjects.size(), 3u);
    for (const auto& cached : window.pool->cachedObjects)
        EXPECT_FALSE(cached.item->GetSceneObject().ActiveSelf());
}

TEST_F(AListWindowTest, ViewWidgetFieldsAreChecked) {
    // Replaces the good template from the fixture; this one has no "Title" widget, so the label's
    // path leads nowhere.
    Write("templates/ShelfRow.json", R"({"name": "ShelfRow", "behaviours": [{"type": "ShelfRow", "fields": {
        "widget": {"kind": "Panel", "name": "Row"}, "label": "Title"}}]})");
    try {
        MakeWindow();
        // Reached only when nothing was thrown; without it the test would pass silently.
        ADD_FAILURE() << "built";
    } catch (const platform::DataError& error) {
        // The message has to name the template file as well as the bad path, so that the data can
        // be found and mended.
        EXPECT_THAT(error.what(), HasSubstr("templates/ShelfRow.json"));
        EXPECT_THAT(error.what(), HasSubstr("has no widget at \"Title\" in its view"));
    }
}

}  // namespace
}  // namespace zorvic::ui
