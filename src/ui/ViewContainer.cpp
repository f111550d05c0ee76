/*
 * Counts the views in a section and shows or hides its header and body when the count leaves or
 * reaches zero. AddView, RemoveView and Reset change viewNums first and then call SetActive, which
 * checks the count again.
 */
#include "ui/ViewContainer.h"

#include "platform/scene/FieldReader.h"
#include "platform/widgets/CanvasHost.h"
#include "ui/WindowExtension.h"

namespace zorvic::ui {

void ViewContainer::ReadFields(platform::FieldReader& reader) {
    platform::ReadWidget(reader, "root", root, false);
    platform::ReadWidget(reader, "headerCanvasGroup", headerCanvasGroup);
    platform::ReadWidget(reader, "canvasGroup", canvasGroup);
    platform::ReadWidget(reader, "headerElement", headerElement, false);
    platform::ReadWidget(reader, "element", element, false);
}

void ViewContainer::OnCreate() {
    if (!headerElement) headerElement = headerCanvasGroup;
    if (!element) element = canvasGroup;
    // SetActive returns early when the state stays the same, so isActive is set to true first;
    // otherwise this hide would be skipped and the groups would keep their authored look.
    isActive = true;
    SetActive(false);
}

void ViewContainer::SetActive(bool flag) {
    const bool effective = flag && viewNums != 0;
    if (effective == isActive) return;
    if (headerElement) headerElement->layout.ignoreLayout = !effective;
    if (element) element->layout.ignoreLayout = !effective;
    if (headerCanvasGroup) WindowExtension::SetActive(*headerCanvasGroup, effective);
    if (canvasGroup) WindowExtension::SetActive(*canvasGroup, effective);
    isActive = effective;
}

void ViewContainer::AddView() {
    viewNums += 1;
    if (viewNums > 0) SetActive(true);
}

void ViewContainer::RemoveView() {
    // Only the step from 1 to 0 hides the section; going from 3 to 2 leaves it shown.
    const int was = viewNums;
    viewNums -= 1;
    if (was == 1) SetActive(false);
}

void ViewContainer::Reset() {
    viewNums = 0;
    SetActive(false);
}

}  // namespace zorvic::ui
