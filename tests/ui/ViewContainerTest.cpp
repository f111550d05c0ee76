/*
 * Checks that a section with a header and a body shows just while it is switched on and holds a
 * view. The fixture wires two canvas groups into one container; the tests then drive its view
 * count and active switch. They read the result through one helper, which fails if the two groups
 * disagree.
 */
#include "ui/ViewContainer.h"

#include <gtest/gtest.h>

#include <memory>

#include "UiTestSupport.h"

namespace zorvic::ui {
namespace {

class ViewContainerTest : public testing::UiTest {
protected:
    ViewContainerTest() {
        auto canvas = std::make_unique<platform::Canvas>("List");
        header = &canvas->Add<platform::CanvasGroup>("Header");
        body = &canvas->Add<platform::CanvasGroup>("Body");
        platform::SceneObject& object = PendingWithCanvas("Section", std::move(canvas));
        container = &object.AddBehaviour<ViewContainer>();
        container->headerCanvasGroup = header;
        container->canvasGroup = body;
        // Both groups are wired while the object is still pending, so creation completes on a
        // finished container.
        scene.CompleteCreation(object);
    }

    bool Visible() const {
        const bool shown = header->alpha == 1.0f && body->alpha == 1.0f && header->interactable &&
                           body->blocksRaycasts && !header->layout.ignoreLayout && !body->layout.ignoreLayout;
        // Not the negation of shown: a half-switched section makes both false and fails below. A
        // hidden group must also give up its place in the layout.
        const bool hidden = header->alpha == 0.0f && body->alpha == 0.0f && !header->interactable &&
                            !body->blocksRaycasts && header->layout.ignoreLayout && body->layout.ignoreLayout;
        EXPECT_TRUE(shown || hidden) << "half shown";
        EXPECT_EQ(container->isActive, shown);
        return shown;
    }

    platform::CanvasGroup* header = nullptr;
    platform::CanvasGroup* body = nullptr;
    ViewContainer* container = nullptr;
};

TEST_F(ViewContainerTest, StartsHiddenAndStaysHiddenWithoutViews) {
    EXPECT_FALSE(Visible());
    container->SetActive(true);
    EXPECT_FALSE(Visible());
}

TEST_F(ViewContainerTest, ShowsWhileItHoldsViews) {
    container->AddView();
    EXPECT_TRUE(Visible());
    container->AddView();
    // The count goes 2, 1, 0, and the section hides at 0.
    container->RemoveView();
    EXPECT_TRUE(Visible());
    container->RemoveView();
    EXPECT_FALSE(Visible());
    EXPECT_EQ(container->viewNums, 0);
}

TEST_F(ViewContainerTest, CanBeHiddenWithViewsAndReset) {
    container->AddView();
    container->AddView();
    container->SetActive(false);
    EXPECT_FALSE(Visible());
    // Hiding kept the count at 2, so switching on is enough to show it again; Reset drops the
    // count.
    container->SetActive(true);
    EXPECT_TRUE(Visible());
    container->Reset();
    EXPECT_FALSE(Visible());
    EXPECT_EQ(container->viewNums, 0);
}

}  // namespace
}  // namespace zorvic::ui
