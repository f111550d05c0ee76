/*
 * Exercises the widget tree, its controls, world-anchored and scaled canvases, and the tweens that
 * animate widgets. Most tests start from one chain, a canvas holding a group, a row and a button,
 * and change a state somewhere along it to see what reaches the widget at the end. Controls are
 * added under the row, and their listeners record each notification, so that missing and surplus
 * ones both show. Tweens move only when a test steps their runner, which keeps the timing exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/WidgetTweens.h"

namespace zorvic::platform {
namespace {

// The members are declared from the top of the tree down because each initialiser adds to the one
// before it; reordering them would use a parent not yet built. They are public since the setup
// functions of the click cases reach them from outside the class.
class WidgetTest : public ::testing::Test {
public:
    Canvas root{"Canvas"};
    CanvasGroup& panel = root.Add<CanvasGroup>("Panel");
    Widget& row = panel.Add<Widget>("Row");
    Button& button = row.Add<Button>("Buy");
    int clicks = 0;

    void SetUp() override {
        button.onClick.Add([this] { ++clicks; });
    }
};

TEST_F(WidgetTest, TreeFindsByPathAndKeepsOrder) {
    Text& label = row.Add<Text>("Label");
    EXPECT_EQ(root.Find("Panel/Row/Buy"), &button);
    EXPECT_EQ(root.FindAs<Text>("Panel/Row/Label"), &label);
    // The path exists but leads to a button, so the typed search gives null rather than a wrongly
    // cast pointer.
    EXPECT_EQ(root.FindAs<Text>("Panel/Row/Buy"), nullptr);
    EXPECT_EQ(root.Find("Panel/Nope"), nullptr);
    // The fixture added the button to the row first, so the label starts at index 1.
    EXPECT_EQ(label.SiblingIndex(), 1u);
    label.SetAsFirstSibling();
    EXPECT_EQ(row.Child(0), &label);
    label.SetAsLastSibling();
    EXPECT_EQ(row.Child(1), &label);
}

TEST_F(WidgetTest, ReparentingMovesOwnershipAndRefusesCycles) {
    Widget& other = root.Add<Widget>("Other");
    EXPECT_TRUE(button.SetParent(other));
    EXPECT_EQ(button.Parent(), &other);
    // The new parent takes the button over, so it has to be gone from the old one at the same
    // moment.
    EXPECT_EQ(row.ChildCount(), 0u);
    // Row lies inside Panel; accepting this would make a loop cut off from the canvas.
    EXPECT_FALSE(panel.SetParent(row));   // its own descendant
    EXPECT_FALSE(root.SetParent(other));  // a root is owned elsewhere
    EXPECT_TRUE(other.Remove(button));
    EXPECT_EQ(other.ChildCount(), 0u);
    // Row hangs under Panel, and a widget removes nothing that is not its own child.
    EXPECT_FALSE(other.Remove(row));
}

// The setup is a plain function pointer, so the lambdas in the table can capture nothing and get
// the fixture as their argument. It runs in the test body, when the button already has its
// listener.
struct ClickCase {
    const char* name;
    void (*setup)(WidgetTest&);
    bool clicks;
};

class ButtonClicks : public WidgetTest, public ::testing::WithParamInterface<ClickCase> {};
TEST_P(ButtonClicks, ClickOnlyWhenTheButtonCanBeUsed) {
    GetParam().setup(*this);
    // The result and the counter are checked together: a refused click must return false and also
    // leave the listeners uncalled.
    EXPECT_EQ(button.Click(), GetParam().clicks);
    EXPECT_EQ(clicks, GetParam().clicks ? 1 : 0);
}
INSTANTIATE_TEST_SUITE_P(
    States, ButtonClicks,
    ::testing::Values(
        ClickCase{"Usable", [](WidgetTest&) {}, true},
        ClickCase{"NotInteractable", [](WidgetTest& t) { t.button.interactable = false; }, false},
        ClickCase{"ParentInactive", [](WidgetTest& t) { t.row.SetActive(false); }, false},
        ClickCase{"GroupNotInteractable", [](WidgetTest& t) { t.panel.interactable = false; }, false},
        ClickCase{"GroupLetsInputThrough", [](WidgetTest& t) { t.panel.blocksRaycasts = false; }, false},
        ClickCase{"GroupHidden", [](WidgetTest& t) { SetActive(t.panel, false); }, false},
        ClickCase{"InnerGroupIgnoresParents",
                  [](WidgetTest& t) {
                      t.panel.interactable = false;
                      auto& inner = t.row.Add<CanvasGroup>("Inner");
                      // The flag ends the search through the groups at this one, so the panel
                      // above, though not interactable, no longer counts once the button sits in
                      // here.
                      inner.ignoreParentGroups = true;
                      t.button.SetParent(inner);
                  },
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetTest, InvokingListenersDirectlyIgnoresTheState) {
    button.interactable = false;
    // The state is tested by Click(), not by the listener list, so code that invokes the list
    // itself gets past a disabled button.
    button.onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, GroupsMultiplyAlphaAndSetActiveSwitchesEverything) {
    panel.alpha = 0.5f;
    CanvasGroup& inner = row.Add<CanvasGroup>("Inner");
    inner.alpha = 0.5f;
    Image& icon = inner.Add<Image>("Icon");
    // Every group on the way up gives one factor: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(icon.EffectiveAlpha(), 0.25f);
    // This is the free function for groups, not the widget's own SetActive: it switches alpha,
    // interactable and blocksRaycasts together.
    SetActive(panel, false);
    EXPECT_FLOAT_EQ(icon.EffectiveAlpha(), 0);
    EXPECT_FALSE(panel.interactable);
    EXPECT_FALSE(panel.blocksRaycasts);
    SetActive(panel, true);
    // Switching on sets alpha to 1 and does not bring back the 0.5 from before, so a half-faded
    // group comes back fully visible.
    EXPECT_FLOAT_EQ(panel.alpha, 1);
    EXPECT_TRUE(button.Click());
}

TEST_F(WidgetTest, ToggleSliderAndInputFieldNotifyOnChangeOnly) {
    Toggle& toggle = row.Add<Toggle>("Toggle");
    std::vector<bool> states;
    toggle.onValueChanged.Add([&](bool on) { states.push_back(on); });
    // A new toggle is off, so this changes nothing and is not reported; only the click below, from
    // off to on, reaches the list.
    toggle.SetIsOn(false);
    EXPECT_TRUE(toggle.Click());
    toggle.SetIsOnWithoutNotify(false);
    toggle.interactable = false;
    EXPECT_FALSE(toggle.Click());
    EXPECT_EQ(states, std::vector<bool>{true});

    Slider& slider = row.Add<Slider>("Timer");
    std::vector<float> values;
    slider.onValueChanged.Add([&](float v) { values.push_back(v); });
    slider.SetRange(0, 10);
    // 12 is clamped to 10 and reported as 10, so setting 10 right after it is no change and stays
    // silent.
    slider.SetValue(12);
    slider.SetValue(10);
    slider.wholeNumbers = true;
    // Rounded to 3 because of wholeNumbers, which makes 3 / 10 of the range.
    slider.SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.3f);
    slider.SetRange(5, 2);  // max raised to min, value clamped
    EXPECT_FLOAT_EQ(slider.MaxValue(), 5);
    // The last entry comes from SetRange alone: with both bounds at 5 the value 3 had to move, and
    // a value moved by its range is reported like any other change.
    EXPECT_EQ(values, (std::vector<float>{10, 3, 5}));

    InputField& field = row.Add<InputField>("Name");
    std::vector<std::string> texts;
    field.onValueChanged.Add([&](const std::string& s) { texts.push_back(s); });
    // The limit counts characters, not bytes: "Zoë " takes five bytes in UTF-8 but is four
    // characters, and cutting by bytes would lose the space.
    field.characterLimit = 4;
    field.SetText("Zoë the bold");  // four characters, one of them two bytes
    EXPECT_EQ(field.GetText(), "Zoë ");
    field.SetText("");
    field.contentType = InputContent::IntegerNumber;
    // The limit of four still holds. The minus is taken only in front, "a" and the second minus
    // are dropped, and 3 is the fourth character, so 456 no longer fits.
    field.Type("-1a2-3456");
    EXPECT_EQ(field.GetText(), "-123");
    EXPECT_TRUE(field.Erase());
    // One entry per call, not per character: typing nine characters gives the single entry "-123".
    EXPECT_EQ(texts, (std::vector<std::string>{"Zoë ", "", "-123", "-12"}));
    std::string ended;
    field.onEndEdit.Add([&](const std::string& s) { ended = s; });
    // The field itself stays interactable; the group two levels up is enough to refuse both typing
    // and the end of the edit.
    panel.interactable = false;
    EXPECT_FALSE(field.Type("9"));
    EXPECT_FALSE(field.EndEdit());
    panel.interactable = true;
    EXPECT_TRUE(field.EndEdit());
    EXPECT_EQ(ended, "-12");
}

TEST_F(WidgetTest, TextParsesItsMarkupOncePerChange) {
    Text& text = row.Add<Text>("Price");
    // Three runs: the sprite, the space after it, and the red "10". The sprite adds nothing to the
    // plain text.
    text.SetText("<sprite=\"Gold\" index=0> <color=red>10</color>");
    ASSERT_EQ(text.Runs().size(), 3u);
    EXPECT_EQ(text.Runs()[0].sprite, "Gold");
    EXPECT_EQ(text.PlainText(), " 10");
    text.richText = false;
    text.SetText("<b>as is</b>");
    EXPECT_EQ(text.PlainText(), "<b>as is</b>");
    ASSERT_EQ(text.Runs().size(), 1u);
    // Switching the markup on or off alone changes what is drawn too.
    text.SetText("<color=red>hot</color>");
    ASSERT_EQ(text.Runs().size(), 1u);
    EXPECT_EQ(text.Runs()[0].text, "<color=red>hot</color>");
    // Only the flag changes between these reads and the string is not set again, so runs kept from
    // an earlier read must be tied to the flag as well as to the text.
    text.richText = true;
    ASSERT_EQ(text.Runs().size(), 1u);
    EXPECT_EQ(text.Runs()[0].text, "hot");
    EXPECT_TRUE(text.Runs()[0].color.has_value());
    text.richText = false;
    EXPECT_EQ(text.Runs()[0].text, "<color=red>hot</color>");
}

TEST_F(WidgetTest, TextHandedALaterStringMakesItOnceOnTheFirstRead) {
    Text& text = row.Add<Text>("Health");
    int made = 0;
    // Gives back a function that holds its own copy of the string and counts its calls, so "made"
    // tells how often a text was really built.
    auto later = [&made](std::string value) {
        return [&made, value] {
            ++made;
            return value;
        };
    };
    text.SetText("10");
    text.SetTextLater(later("11"));
    // Replaces the function for "11" before anything was read, so that one is never called.
    text.SetTextLater(later("<color=red>12</color>"));
    EXPECT_EQ(made, 0) << "nobody read it yet";
    ASSERT_EQ(text.Runs().size(), 1u) << "the runs are of the last string handed";
    EXPECT_EQ(text.Runs()[0].text, "12");
    EXPECT_EQ(text.GetText(), "<color=red>12</color>");
    EXPECT_EQ(text.PlainText(), "12");
    // Runs, GetText and PlainText all read the text, yet it was built once: the first read keeps
    // the result for the others.
    EXPECT_EQ(made, 1);

    // A plain string afterwards wins over one not made yet, and the other way round.
    text.SetTextLater(later("13"));
    text.SetText("14");
    EXPECT_EQ(text.GetText(), "14");
    text.SetTextLater(later("15"));
    EXPECT_EQ(text.PlainText(), "15");
    // Only "12" and "15" were built; "13" was thrown away unread when the plain "14" came.
    EXPECT_EQ(made, 2);
}

TEST_F(WidgetTest, ImageFillIsClampedAndMaterialFloatsAreKept) {
    Image& bar = row.Add<Image>("Bar");
    bar.SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1);
    bar.SetFillAmount(-1);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0);
    bar.SetFillAmount(0.5f);
    // NaN compares false with both bounds, so a plain clamp could let it through. The 0.5 set just
    // before shows that NaN is stored as 0 and not merely ignored.
    bar.SetFillAmount(std::nanf(""));  // 0 / 0 from an empty bar
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0);
    bar.SetMaterialFloat("_Grey", 1);
    bar.SetMaterialFloat("_Grey", 0.5f);
    EXPECT_FLOAT_EQ(bar.GetMaterialFloat("_Grey"), 0.5f);
    EXPECT_FLOAT_EQ(bar.GetMaterialFloat("_Other", -1), -1);
    // Setting a name again overwrites its entry, and asking for an unknown name returns the
    // fallback without adding one.
    EXPECT_EQ(bar.MaterialFloats().size(), 1u);
}

TEST_F(WidgetTest, WorldViewFollowsItsObjectUntilItIsDestroyed) {
    Scene scene{"world"};
    SceneObject& enemy = scene.CreateObject("Enemy");
    enemy.transform.SetPosition({1, 0, 2});
    Canvas bar{"HealthBar"};
    // Anchoring also switches the canvas to world mode. The offset is added to the object's
    // position at each read: (1, 0, 2) + (0, 2, 0) = (1, 2, 2), and it follows when the object
    // moves.
    bar.AnchorTo(enemy.transform, {0, 2, 0});
    EXPECT_EQ(bar.renderMode, RenderMode::World);
    EXPECT_EQ(bar.AnchorPosition(), (Vector3{1, 2, 2}));
    enemy.transform.SetPosition({3, 0, 0});
    EXPECT_EQ(bar.AnchorPosition(), (Vector3{3, 2, 0}));
    enemy.Destroy();
    // Destroyed objects are cleared out here. The canvas outlives its object, so it must answer
    // with no position instead of reading a transform that is gone.
    scene.FlushDestroyed();
    EXPECT_FALSE(bar.AnchorPosition().has_value());
    // A fixed point replaces the lost anchor, so the same canvas can be used again.
    bar.AnchorAt({5, 5, 5});
    EXPECT_EQ(bar.AnchorPosition(), (Vector3{5, 5, 5}));
}

TEST_F(WidgetTest, WindowOpeningAnimationFadesAndScalesWithOvershoot) {
    TweenRunner runner;
    panel.alpha = 0;
    panel.scale = Vector3{1.8f};
    DoFade(runner, panel, 1, 0.05f).SetEase(Ease::Linear);
    float largest = 0;
    // The overshoot is gone by the time the tween ends, so the largest scale has to be caught
    // while it runs.
    DoScale(runner, panel, 2, 0.2f).SetEase(Ease::OutBack).OnUpdate([&] {
        largest = std::max(largest, panel.scale.x);
    });
    // 15 steps of 1/60 s make 0.25 s, past the end of both the 0.05 s fade and the 0.2 s scaling.
    for (int i = 0; i < 15; ++i) runner.Update(1.0f / 60, 1.0f / 60);
    EXPECT_FLOAT_EQ(panel.alpha, 1);
    EXPECT_FLOAT_EQ(panel.scale.x, 2);
    EXPECT_GT(largest, 2);  // overshoots before settling
}

TEST_F(WidgetTest, TweensOfARemovedWidgetStop) {
    TweenRunner runner;
    Image& icon = row.Add<Image>("Icon");
    // Each tween lasts 1 s and gets only 0.2 s in this test, so none can be inactive just because
    // it finished.
    Tween fill = DoFillAmount(runner, icon, 0, 1);
    Tween slide = DoAnchorPosX(runner, icon, 200, 1);
    Tween spin = DoRotate(runner, icon, -720, 1);
    runner.Update(0.1f, 0.1f);
    // The runner outlives the icon, so the next update must drop the three tweens rather than
    // write to a removed widget.
    row.Remove(icon);
    runner.Update(0.1f, 0.1f);
    EXPECT_FALSE(fill.IsActive());
    EXPECT_FALSE(slide.IsActive());
    EXPECT_FALSE(spin.IsActive());
}

// A screen canvas's widget on the screen: by the anchors from the canvas down
// and the canvas's scale; a child of a laid-out container gets the container's.
TEST(CanvasTest, ScreenRectOfAWidgetFollowsItsAnchorsAndTheScale) {
    Canvas canvas("hud");
    canvas.referenceResolution = {1280, 720};
    Widget& wallet = canvas.Add<Widget>("Wallet");
    // Anchor and pivot in the top right corner: the upper corner is (1280 - 14, 720 - 14) = (1266,
    // 706), and the lower one is 156 less each way, (1110, 550).
    wallet.rect.anchorMin = wallet.rect.anchorMax = wallet.rect.pivot = {1, 1};
    wallet.rect.anchoredPosition = {-14, -14};
    wallet.rect.sizeDelta = {156, 156};
    wallet.layout.children = ChildLayout::Vertical;
    Widget& row = wallet.Add<Widget>("Gold");
    row.rect.sizeDelta = {156, 34};
    Widget& inset = canvas.Add<Widget>("Inset");  // stretched with a margin, inside the wallet
    inset.rect.anchorMin = {0, 0};
    inset.rect.anchorMax = {1, 1};
    // With stretched anchors the size is added to the parent's: 1280 - 20 = 1260 by 720 - 40 =
    // 680, centred, which leaves margins of 10 and 20.
    inset.rect.sizeDelta = {-20, -40};
    Widget& dot = inset.Add<Widget>("Dot");
    dot.rect.anchorMin = dot.rect.anchorMax = {0, 0};
    // Anchor and pivot at the lower left put the dot at the inset's own corner, (10, 20), and not
    // at the canvas's; 8 more each way gives (18, 28).
    dot.rect.pivot = {0, 0};
    dot.rect.sizeDelta = {8, 8};
    Canvas other("other");
    Widget& stranger = other.Add<Widget>("Stranger");

    struct Case {
        const Widget* widget;
        Vector2 screen, min, max;
    };
    const Case cases[] = {
        {&wallet, {1280, 720}, {1110, 550}, {1266, 706}},
        {&wallet, {2560, 1440}, {2220, 1100}, {2532, 1412}},  // twice the size: twice the pixels
        {&row, {1280, 720}, {1110, 550}, {1266, 706}},        // laid out: the wallet stands for it
        {&inset, {1280, 720}, {10, 20}, {1270, 700}},
        {&dot, {1280, 720}, {10, 20}, {18, 28}},
    };
    for (const Case& c : cases) {
        Vector2 min, max;
        ASSERT_TRUE(canvas.ScreenRectOf(*c.widget, c.screen, min, max)) << c.widget->name;
        EXPECT_NEAR(min.x, c.min.x, 1e-3f) << c.widget->name;
        EXPECT_NEAR(min.y, c.min.y, 1e-3f) << c.widget->name;
        EXPECT_NEAR(max.x, c.max.x, 1e-3f) << c.widget->name;
        EXPECT_NEAR(max.y, c.max.y, 1e-3f) << c.widget->name;
    }
    Vector2 min, max;
    // A widget from another canvas has no place on this one, so the call fails and the two corners
    // must not be used.
    EXPECT_FALSE(canvas.ScreenRectOf(stranger, {1280, 720}, min, max)) << "not under this canvas";
}

}  // namespace
}  // namespace zorvic::platform
