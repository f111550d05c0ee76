/*
 * Builds scene objects from JSON templates written to a temporary folder and checks the widget
 * trees that CanvasHost makes of them. A template goes through SceneManager to the registered
 * behaviours; CanvasHost then creates the canvas, and Labeller looks its widgets up by path. Bad
 * descriptions must surface as a DataError that names the field. The canvases that are on show are
 * read from the CanvasRegistry service, which must be set before objects are instantiated.
 */
#include "platform/widgets/CanvasHost.h"

#include <gmock/gmock.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/base/Service.h"
#include "platform/ecs/World.h"
#include "platform/scene/BehaviourRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/CanvasRegistry.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"

namespace zorvic::platform {
namespace {

using ::testing::HasSubstr;

// Reads widgets of its object's (or an ancestor's) canvas by path.
class Labeller : public Behaviour {
public:
    Text* title = nullptr;
    Button* button = nullptr;
    Image* icon = nullptr;
    // The title is required, while the trailing false makes button and icon optional, so these
    // stay null when their fields are left out. A path that is given but wrong is still an error,
    // even for an optional field.
    void ReadFields(FieldReader& reader) {
        ReadWidget(reader, "title", title);
        ReadWidget(reader, "button", button, false);
        ReadWidget(reader, "icon", icon, false);
    }
};

class CanvasHostTest : public ::testing::Test {
protected:
    // The order matters: old services are cleared before the new ones are set, the behaviour types
    // are registered before a template names them, and the town file exists before it is loaded.
    // The empty scene gives Instantiate a place to put its objects.
    CanvasHostTest() {
        ServiceRegistry::ResetAll();
        Service<World>::Set(&world);
        Service<CanvasRegistry>::Set(&canvases);
        registry.Register<CanvasHost>("CanvasHost");
        registry.Register<Labeller>("Labeller");
        std::filesystem::create_directories(dir / "data" / "templates");
        std::filesystem::create_directories(dir / "data" / "scenes");
        Write("scenes/town.json", R"({"objects": []})");
        manager->LoadScene(SceneManager::ReferenceTo("town"));
    }
    ~CanvasHostTest() override {
        // The manager goes first, so that its objects are torn down while their services are still
        // registered. Left to the member destructors, it would go after ResetAll.
        manager.reset();
        ServiceRegistry::ResetAll();
    }

    void Write(const std::string& relative, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the manager reads it. The folder must already exist, since a failed open is not
        // reported.
        std::ofstream(dir / "data" / relative) << text;
    }

    // Both arguments are pasted into the template as raw JSON arrays, so they need their own
    // brackets. Each call writes the same Thing.json again.
    SceneObject& Make(const std::string& behaviours, const std::string& children = "[]") {
        Write("templates/Thing.json",
              R"({"name": "Thing", "behaviours": )" + behaviours + R"(, "children": )" + children + "}");
        return manager->Instantiate("Thing");
    }

    // When the build succeeds the result is a marker text, so a case that expects an error fails
    // with a readable message. Exceptions other than DataError pass through and fail the test by
    // themselves.
    std::string Error(const std::string& behaviours, const std::string& children = "[]") {
        try {
            Make(behaviours, children);
        } catch (const DataError& error) {
            return error.what();
        }
        return "(built)";
    }

    // The argument is a JSON object and not a name; the result is one behaviour entry without the
    // brackets of the array.
    static std::string Host(const std::string& canvas) {
        return R"({"type": "CanvasHost", "fields": {"canvas": )" + canvas + "}}";
    }

    std::vector<Canvas*> Shown() const {
        // Asking the service shows what other code would find, and the local pointer hides the
        // member of the same name. Without a registered service the list is empty.
        auto* canvases = Service<CanvasRegistry>::Find();
        return canvases ? canvases->All() : std::vector<Canvas*>{};
    }

    // Members are built in this order, and the manager needs both dir and registry, so it has to
    // stay last.
    testing::TempDir dir;
    World world;
    CanvasRegistry canvases;
    BehaviourRegistry registry;
    std::unique_ptr<SceneManager> manager = std::make_unique<SceneManager>(dir / "data", registry);
};

TEST_F(CanvasHostTest, BuildsTheWidgetTreeFromItsDescription) {
    SceneObject& object = Make("[" + Host(R"({
        "name": "Hud", "sortingOrder": 3, "referenceResolution": [720, 1280],
        "children": [
          {"kind": "CanvasGroup", "name": "Panel", "alpha": 0.25, "interactable": false,
           "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 1], "position": [5, -5], "size": [-10, -10],
           "layout": {"children": "Vertical", "spacing": 12, "paddingTop": 4, "ignoreLayout": true,
                      "preferredHeight": 80},
           "children": [
             {"kind": "Text", "name": "Title", "text": "<color=red>Hi</color>", "fontSize": 52,
              "color": [1, 0.5, 0], "alignment": "TopLeft", "wrap": false},
             {"kind": "Image", "name": "Bar", "sprite": "Fill", "imageType": "Filled",
              "fillMethod": "Radial360", "fillAmount": 0.4, "scale": [2, 2, 1], "rotation": 45},
             {"kind": "Slider", "name": "Volume", "min": 0, "max": 10, "value": 4, "wholeNumbers": true},
             {"kind": "Toggle", "name": "Sound", "isOn": true, "interactable": false},
             {"kind": "Button", "name": "Go", "active": false}
           ]}
        ]})") + "]");
    const auto* host = object.GetBehaviour<CanvasHost>();
    ASSERT_NE(host, nullptr);
    const Canvas& canvas = host->GetCanvas();
    EXPECT_EQ(canvas.name, "Hud");
    EXPECT_EQ(canvas.sortingOrder, 3);
    EXPECT_EQ(canvas.referenceResolution, Vector2(720, 1280));
    // The description leaves renderMode out, so this checks the default, as blocksRaycasts does
    // for the panel below.
    EXPECT_EQ(canvas.renderMode, RenderMode::Screen);

    const auto* panel = host->FindAs<CanvasGroup>("Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->alpha, 0.25f);
    EXPECT_FALSE(panel->interactable);
    EXPECT_TRUE(panel->blocksRaycasts);
    EXPECT_EQ(panel->rect.anchorMax, Vector2(1, 1));
    EXPECT_EQ(panel->rect.pivot, Vector2(0, 1));
    EXPECT_EQ(panel->rect.anchoredPosition, Vector2(5, -5));
    EXPECT_EQ(panel->rect.sizeDelta, Vector2(-10, -10));
    EXPECT_EQ(panel->layout.children, ChildLayout::Vertical);
    EXPECT_EQ(panel->layout.spacing, 12);
    EXPECT_EQ(panel->layout.paddingTop, 4);
    EXPECT_TRUE(panel->layout.ignoreLayout);
    EXPECT_EQ(panel->layout.preferredHeight, 80);

    // Paths start below the canvas, so its own name Hud is not part of them.
    const auto* title = host->FindAs<Text>("Panel/Title");
    ASSERT_NE(title, nullptr);
    // The colour tags are markup: they stay out of the plain text.
    EXPECT_EQ(title->PlainText(), "Hi");
    EXPECT_EQ(title->fontSize, 52);
    // Three numbers are enough for a colour; the missing alpha becomes 1.
    EXPECT_EQ(title->color, (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(title->alignment, TextAlign::TopLeft);
    EXPECT_FALSE(title->wrap);

    const auto* bar = host->FindAs<Image>("Panel/Bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->sprite, "Fill");
    EXPECT_EQ(bar->type, ImageType::Filled);
    EXPECT_EQ(bar->fillMethod, FillMethod::Radial360);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.4f);
    EXPECT_EQ(bar->scale, Vector3(2, 2, 1));
    EXPECT_EQ(bar->rotation, 45);

    const auto* volume = host->FindAs<Slider>("Panel/Volume");
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(volume->MaxValue(), 10);
    EXPECT_EQ(volume->Value(), 4);
    EXPECT_TRUE(volume->wholeNumbers);
    const auto* sound = host->FindAs<Toggle>("Panel/Sound");
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->IsOn());
    EXPECT_FALSE(sound->interactable);
    // An inactive widget must still be found by its path, or nothing could look it up to switch it
    // on.
    const auto* go = host->FindAs<Button>("Panel/Go");
    ASSERT_NE(go, nullptr);
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_EQ(host->Find("."), &canvas);
}

TEST_F(CanvasHostTest, ResolvesWidgetFieldsOnItsObjectAndBelowIt) {
    // The child has no canvas of its own, so its paths are looked up in the canvas of its parent.
    // Both labellers must get the very same Text, which is why pointers are compared.
    SceneObject& object = Make(
        "[" + Host(R"({"children": [{"kind": "Text", "name": "Title"}, {"kind": "Button", "name": "Ok"}]})") +
            R"(, {"type": "Labeller", "fields": {"title": "Title"}}])",
        R"([{"name": "Child", "behaviours": [{"type": "Labeller", "fields": {"title": "Title", "button": "Ok"}}]}])");
    const auto* host = object.GetBehaviour<CanvasHost>();
    const auto* own = object.GetBehaviour<Labeller>();
    const auto* child = object.transform.Find("Child")->GetSceneObject().GetBehaviour<Labeller>();
    EXPECT_EQ(own->title, host->FindAs<Text>("Title"));
    // The object's own labeller names no button, and a button that exists in the canvas is not
    // picked by itself.
    EXPECT_EQ(own->button, nullptr);
    EXPECT_EQ(child->title, host->FindAs<Text>("Title"));
    EXPECT_EQ(child->button, host->FindAs<Button>("Ok"));
}

// The name becomes part of the test name, so it has to be unique and made of letters and digits.
// The expected text is a part of the message and not all of it.
struct BadData {
    const char* name;
    std::string behaviours;
    const char* expected;
};

class CanvasHostBadDataTest : public CanvasHostTest, public ::testing::WithParamInterface<BadData> {};

TEST_P(CanvasHostBadDataTest, IsADataErrorAtTheField) {
    EXPECT_THAT(Error(GetParam().behaviours), HasSubstr(GetParam().expected));
}

// This is a valid host with a single Text. Placed first in the array, it makes the labeller entry
// number 1, which the path /behaviours/1 in the first case depends on.
const std::string kTitled = R"({"type": "CanvasHost", "fields": {"canvas": {"children": [
    {"kind": "Text", "name": "Title"}]}}})";

// Array places in the paths count from 0. In WrongKind the title resolves, so the error has to
// come from icon, which wants an Image and finds a Text. A field that is valid for one kind, such
// as fontSize for Text, is unknown for a Panel.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasHostBadDataTest,
    ::testing::Values(
        BadData{"MissingWidget", "[" + kTitled + R"(, {"type": "Labeller", "fields": {"title": "Nope"}}])",
                R"(/behaviours/1/fields/title: object "Thing" has no widget at "Nope")"},
        BadData{"WrongKind",
                "[" + kTitled + R"(, {"type": "Labeller", "fields": {"title": "Title", "icon": "Title"}}])",
                R"(/fields/icon: object "Thing" has a widget at "Title" of another kind)"},
        BadData{"NoCanvas", R"([{"type": "Labeller", "fields": {"title": "Title"}}])", "has no canvas here"},
        BadData{"UnknownKind",
                R"([{"type": "CanvasHost", "fields": {"canvas": {"children": [{"kind": "Box"}]}}}])",
                "/fields/canvas/children/0/kind: expected one of Panel, Text"},
        BadData{"MissingKind",
                R"([{"type": "CanvasHost", "fields": {"canvas": {"children": [{"name": "A"}]}}}])",
                "/fields/canvas/children/0/kind: missing required field"},
        BadData{"NestedCanvas",
                R"([{"type": "CanvasHost", "fields": {"canvas": {"children": [{"kind": "Canvas"}]}}}])",
                "a Canvas is only the root of a tree"},
        BadData{"RootNotCanvas", R"([{"type": "CanvasHost", "fields": {"canvas": {"kind": "Text"}}}])",
                "the root of a widget tree is a Canvas"},
        BadData{
            "UnknownField",
            R"([{"type": "CanvasHost", "fields": {"canvas": {"children": [{"kind": "Text", "colour": [1, 0, 0]}]}}}])",
            "/fields/canvas/children/0/colour: unknown field"},
        BadData{
            "FieldOfAnotherKind",
            R"([{"type": "CanvasHost", "fields": {"canvas": {"children": [{"kind": "Panel", "fontSize": 3}]}}}])",
            "/children/0/fontSize: unknown field"},
        BadData{
            "BadValue",
            R"([{"type": "CanvasHost", "fields": {"canvas": {"children": [{"kind": "Image", "fillAmount": "full"}]}}}])",
            "/children/0/fillAmount: expected a number"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CanvasHostTest, RegistryListsTheCanvasesOfActiveObjects) {
    SceneObject& a = Make("[" + Host(R"({"name": "A"})") + "]");
    SceneObject& b = Make("[" + Host(R"({"name": "B", "renderMode": "World"})") + "]");
    const Canvas& canvasA = a.GetBehaviour<CanvasHost>()->GetCanvas();
    Canvas& canvasB = b.GetBehaviour<CanvasHost>()->GetCanvas();
    // The registry keeps the order in which the canvases became active, and the comparison
    // includes that order. The casts are needed because canvasA is a const reference while the
    // list holds plain pointers.
    EXPECT_EQ(Shown(), (std::vector<Canvas*>{const_cast<Canvas*>(&canvasA), &canvasB}));

    a.SetActive(false);
    EXPECT_EQ(Shown(), std::vector<Canvas*>{&canvasB});
    a.SetActive(true);
    // Switching A on again puts it at the back, so it now follows B instead of returning to its
    // old place.
    EXPECT_EQ(Shown(), (std::vector<Canvas*>{&canvasB, const_cast<Canvas*>(&canvasA)}));
    b.Destroy();
    // The list is checked after the flush, when the destroyed object is really gone; canvasB must
    // not be read from here on.
    manager->FlushDestroyed();
    EXPECT_EQ(Shown(), std::vector<Canvas*>{const_cast<Canvas*>(&canvasA)});
}

TEST_F(CanvasHostTest, WorldCanvasIsAnchoredToItsObjectWithTheOffset) {
    Write("templates/Bar.json", R"({"name": "Bar", "behaviours": [{"type": "CanvasHost", "fields": {
        "canvas": {"renderMode": "World", "worldScale": 0.02}, "offset": [0, 2, 0]}}]})");
    SceneObject& bar = manager->Instantiate("Bar", Vector3(3, 0, 4), Quaternion(1, 0, 0, 0));
    const Canvas& canvas = bar.GetBehaviour<CanvasHost>()->GetCanvas();
    EXPECT_EQ(canvas.renderMode, RenderMode::World);
    EXPECT_FLOAT_EQ(canvas.worldScale, 0.02f);
    // The optional is asserted first, because reading an empty one below would be undefined.
    ASSERT_TRUE(canvas.AnchorPosition().has_value());
    // The anchor is the object's position plus the offset: (3, 0, 4) + (0, 2, 0) = (3, 2, 4).
    EXPECT_EQ(*canvas.AnchorPosition(), Vector3(3, 2, 4));
    bar.transform.SetPosition(Vector3(0, 1, 0));
    // The anchor follows the moved object at once, with no update in between, and the offset still
    // applies: 1 + 2 = 3.
    EXPECT_EQ(*canvas.AnchorPosition(), Vector3(0, 3, 0));
}

}  // namespace
}  // namespace zorvic::platform
