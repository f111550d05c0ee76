// AListWindow<TView, TModel, TData>: a window listing one pooled view per
// data record of the model it shows (a building's upgrades, a mine's levels).
// Views come from a pool made from the view template and are shown in the
// upgradesRoot container; CleanView hands them all back.
//
// Authored: AWindow's fields, "upgradeTemplate" (the view template) and
// "upgradesRoot" (path of the container).
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Pool.h"
#include "platform/scene/FieldReader.h"
#include "platform/widgets/CanvasHost.h"
#include "ui/AView.h"
#include "ui/AWindow.h"

namespace zorvic::ui {

template <class TView, class TModel, class TData>
class AListWindow : public AWindow {
    static_assert(std::is_base_of_v<AView, TView>, "listed views derive from AView");

public:
    using View = TView;
    using Model = TModel;
    using Data = TData;

    TModel* data = nullptr;
    std::string upgradeTemplate;
    platform::Widget* upgradesRoot = nullptr;
    std::vector<TView*> views;
    std::unique_ptr<core::Pool<TView>> pool;

    void ReadFields(platform::FieldReader& reader) {
        AWindow::ReadFields(reader);
        reader.ReadTemplate("upgradeTemplate", upgradeTemplate);
        platform::ReadWidget(reader, "upgradesRoot", upgradesRoot);
    }

    void Create() override {
        AWindow::Create();
        views.clear();
        pool = std::make_unique<core::Pool<TView>>(upgradeTemplate);
    }

    // Opens on the model; derived windows fill the views.
    virtual void Open(TModel& model) {
        data = &model;
        AWindow::Open();
    }
    using AWindow::Open;

    void CleanView() {
        for (TView* view : views) pool->Reclaim(view);
        views.clear();
    }

protected:
    // A view from the pool, shown last in the list and listed; its object sits
    // under the window's.
    TView& TakeView() {
        TView* view = pool->Get(&GetTransform());
        if (upgradesRoot) {
            view->AttachTo(*upgradesRoot);
            view->Root().SetAsLastSibling();
        }
        views.push_back(view);
        return *view;
    }
};

}  // namespace zorvic::ui
