/*
 * Makes templates for the popup window and for two blocks of content, the settings and the
 * statistics. A template here is a name with a function, so no node exists until the function is
 * called, and each call builds a new tree under the parent it is given. The builders share one
 * pattern: add the view component first, then build the widgets and store pointers to them in the
 * view's fields, through which the view reaches them later. Widgets that act on a press call back
 * into the view or label made in the same call. The statistics builder also reports its table to
 * the page that asked for it.
 */
#include "scenes/PopupTemplates.h"

#include <cstddef>
#include <memory>
#include <string>

#include "domino/controller/MatchOptions.h"
#include "domino/view/game/DifficultyLabelView.h"
#include "domino/view/general/AnimatedButtonView.h"
#include "domino/view/general/panel/SettingsPrefabContentView.h"
#include "domino/view/general/popup/PopupView.h"
#include "domino/view/mainmenu/StatisticsPageView.h"
#include "domino/view/mainmenu/StatisticsTableView.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "integration/ManagerStatistics.h"
#include "scenes/UiFactory.h"

namespace Scenes {

namespace View = VornTemplates::Domino::View;
using Engine::Node;

namespace {
// The slots are stacked 150 units apart from y = 140, so a change here also moves where the extra
// slot has to sit.
constexpr int kPopupButtonSlots = 3;
// Popups are built without a parent, on a canvas of their own drawn over the game's.
constexpr int kPopupSortingOrder = 10;

// A row of the settings: what it sets, a volume slider and a mute switch.
void VolumeRow(Node* parent, const char* name, float y, Engine::Slider*& slider, Engine::Toggle*& mute) {
    // The slider and the switch go back through the two references, which the settings builder
    // binds to the view's own fields; both are assigned on every call.
    Node* row = UiFactory::Empty(parent, name, Placement::At(0.5f, 0.5f, {0.0f, y}, {800.0f, 130.0f}));
    // Measured from the row's middle, the title fills -400 to -200 and the track runs from -165 to
    // 135. A handle 70 wide, centred on the track's left end, reaches back to -200, just where the
    // title's box stops, so widening either one makes them overlap.
    UiFactory::Label(row, "Title", Placement::At(0.0f, 0.5f, {100.0f, 0.0f}, {200.0f, 80.0f}), name, 44.0f,
                     Palette::kIvory, Engine::FontStyle::Bold);

    // The track stops short of the switch by more than half a knob, so a full slider never touches it.
    Engine::Image* track =
        UiFactory::Panel(row, "Slider", Placement::At(0.5f, 0.5f, {-15.0f, 0.0f}, {300.0f, 34.0f}),
                         Palette::kShade, "slider_background");
    Engine::Image* fill =
        UiFactory::Panel(track->GetNode(), "Fill", Placement::Fill(), Palette::kGold, "slider_fill");
    // The fill and the handle take no touches, which leaves the track, the node that carries the
    // slider, as the target for a press or a drag.
    fill->RaycastTarget(false);
    Engine::Image* handle =
        UiFactory::Panel(track->GetNode(), "Handle", Placement::At(0.0f, 0.5f, {}, {70.0f, 70.0f}),
                         Palette::kIvory, "slider_handle");
    handle->Type(Engine::ImageType::Simple);
    handle->RaycastTarget(false);
    slider = track->GetNode()->AddComponent<Engine::Slider>();
    slider->FillRect(fill->Rect());
    slider->HandleRect(handle->Rect());

    const SwitchParts parts = UiFactory::Switch(row, "Mute", 1.0f, 0.5f, {-110.0f, 0.0f});
    Engine::Image* body = parts.track;
    // Switched on, the knob takes the warning colour at the right end: muted reads at a glance.
    Engine::Image* on = UiFactory::Panel(parts.knob->GetNode(), "On", Placement::Fill(),
                                         Palette::kComputerRed, "switch_knob");
    on->Type(Engine::ImageType::Simple);
    on->RaycastTarget(false);
    Engine::Image* knob = parts.knob;
    UiFactory::Label(body->GetNode(), "Caption", Placement::At(0.5f, 0.0f, {0.0f, -28.0f}, {150.0f, 40.0f}),
                     "mute", 28.0f, Palette::kIvory);
    // The toggle sits on the track, so the target is the whole switch and not just the knob. The
    // coloured face is a child of the knob and travels with it, which is why the toggle gets the
    // knob as a rect to move and the face as a separate node.
    mute = body->GetNode()->AddComponent<Engine::Toggle>();
    mute->Knob(knob->Rect());
    mute->GraphicNode(on->GetNode());
}

// The statistics table's measures, in canvas units.
// Eight rows (the rules switch, the levels, six figures) in the room the page gives its body.
constexpr float kTableRowHeight = 54.0f;
constexpr float kTableNameWidth = 300.0f;
constexpr float kTableLevelWidth = 150.0f;
// Derived from the column count, so another level widens the rows and the content together: three
// columns give 300 + 3 * 150 = 750.
constexpr float kTableWidth =
    kTableNameWidth +
    kTableLevelWidth * static_cast<float>(VornTemplates::Domino::View::StatisticsTableView::kColumns);
constexpr float kTableFontSize = 40.0f;

// A row of the statistics table, striped every other row so the eye keeps to it.
Node* TableRow(Node* table, const std::string& name, std::size_t index) {
    // Rows hang from the table's top edge and are placed by their middle, hence the half: index 0
    // lies at -27, index 1 at -81, index 2 at -135.
    const float y = -kTableRowHeight * (static_cast<float>(index) + 0.5f);
    const Placement place = Placement::At(0.5f, 1.0f, {0.0f, y}, {kTableWidth, kTableRowHeight});
    // Odd rows are panels and even rows plain nodes, with the same name and place, so callers can
    // put cells in either without knowing which they got. The levels' header has index 1 and is
    // striped.
    if (index % 2 == 1) {
        Engine::Image* stripe = UiFactory::Panel(table, name, place, Palette::kPanelLight, "white");
        stripe->RaycastTarget(false);
        return stripe->GetNode();
    }
    return UiFactory::Empty(table, name, place);
}

Engine::Text* TableCell(Node* row, const std::string& name, std::size_t column, const std::string& text,
                        Engine::Color color, Engine::FontStyle style) {
    // Counted from the row's left edge, past the name column, to the middle of the cell: 375 for
    // column 0, 525 for column 1.
    const float x = kTableNameWidth + kTableLevelWidth * (static_cast<float>(column) + 0.5f);
    return UiFactory::Label(row, name,
                            Placement::At(0.0f, 0.5f, {x, 0.0f}, {kTableLevelWidth, kTableRowHeight}), text,
                            kTableFontSize, color, style);
}

}  // namespace

// The 2 matches the offset the builder gives the figure rows; a further row above the figures has
// to change both. Six figures make 8 * 54 = 432 units.
float StatisticsContentHeight() {
    // The variant switch, the levels and a row per figure.
    return kTableRowHeight * static_cast<float>(View::StatisticsTableView::kRows + 2);
}

// The builder may run long after this call, when the page could be gone, so it holds the page's
// life token beside the plain pointer. A null page leaves the token empty, which counts as
// expired, and the table is then built without being reported to anyone.
Engine::Template StatisticsContentTemplate(View::StatisticsPageView* page) {
    std::weak_ptr<int> pageAlive = page != nullptr ? page->AliveToken() : std::weak_ptr<int>();
    return {"StatisticsContent", [page, pageAlive](Node* parent) {
                using Table = View::StatisticsTableView;
                Node* content =
                    UiFactory::Empty(parent, "StatisticsContent",
                                     Placement::At(0.5f, 1.0f, {}, {kTableWidth, StatisticsContentHeight()}));
                auto* table = content->AddComponent<Table>();
                // The page opens on the record of the rules chosen for the next match; the switch over
                // the table steps round the others.
                auto shown = std::make_shared<VornTemplates::Domino::Model::Variant>(
                    VornTemplates::Domino::Controller::MatchOptions::LoadVariant());
                // The loader and the button's listener share one variant, kept alive by whichever
                // of them lasts longer. The loader reads it at the time of the call, so it follows
                // later presses. Each build starts afresh from the stored choice.
                table->loadRecord = [shown] { return ManagerStatistics::Load(*shown); };
                // Takes the place of row 0: its middle is at -27, and its height of 48 leaves 3
                // units free above and below.
                View::AnimatedButtonView* rules =
                    UiFactory::Button(content, "StatisticsRules",
                                      Placement::At(0.5f, 1.0f, {0.0f, -kTableRowHeight * 0.5f},
                                                    {kTableWidth * 0.75f, kTableRowHeight - 6.0f}),
                                      VornTemplates::Domino::Controller::MatchOptions::VariantLabel(*shown),
                                      Palette::kIvory, 36.0f);
                Engine::Text* rulesText = rules->_text;
                // The variant has to step before the refresh, or the table would reload the record
                // it already shows.
                rules->OnClick().AddListener([shown, rulesText, table] {
                    *shown = VornTemplates::Domino::Controller::MatchOptions::Next(*shown);
                    rulesText->SetText(VornTemplates::Domino::Controller::MatchOptions::VariantLabel(*shown));
                    table->Refresh();
                });

                Node* header = TableRow(content, "Levels", 1);
                for (std::size_t column = 0; column < Table::kColumns; ++column) {
                    // The headings follow the order of kLevels, so column n of the cells has to
                    // hold the figures of level n.
                    TableCell(header, "Level" + std::to_string(column), column,
                              VornTemplates::Domino::Model::DifficultyName(
                                  VornTemplates::Domino::Model::PlayerRecord::kLevels.at(column)),
                              Palette::kGold, Engine::FontStyle::Bold);
                }
                for (std::size_t row = 0; row < Table::kRows; ++row) {
                    // Indexes 0 and 1 belong to the rules button and the header, so figure 0 goes
                    // to index 2.
                    Node* line = TableRow(content, "Row" + std::to_string(row), row + 2);
                    // The name's box is centred at 170 and is 280 wide, so the left-aligned text
                    // starts 30 units in from the row's edge.
                    Engine::Text* name =
                        UiFactory::Label(line, "Figure",
                                         Placement::At(0.0f, 0.5f, {kTableNameWidth * 0.5f + 20.0f, 0.0f},
                                                       {kTableNameWidth - 20.0f, kTableRowHeight}),
                                         Table::kRowNames.at(row), kTableFontSize, Palette::kIvory);
                    name->Alignment(Engine::TextAnchor::MiddleLeft);
                    for (std::size_t column = 0; column < Table::kColumns; ++column) {
                        // Cells are stored by figure, then by level, and read "0" until the table
                        // writes to them.
                        table->cells.at(row).at(column) =
                            TableCell(line, "Cell" + std::to_string(column), column, "0", Palette::kIvory,
                                      Engine::FontStyle::Bold);
                    }
                }
                // Comes last, so the page receives a table whose cells are all in place. The token
                // is checked before the pointer is used.
                if (!pageAlive.expired()) {
                    page->Table(table);
                }
                return content;
            }};
}

Engine::Template SettingsContentTemplate() {
    return {"SettingsContent", [](Node* parent) {
                Node* content = UiFactory::Empty(parent, "SettingsContent",
                                                 Placement::At(0.5f, 1.0f, {}, {800.0f, 300.0f}));
                // The view must exist before the rows, as each row writes its slider and switch
                // straight into the view's fields.
                auto* settings = content->AddComponent<View::SettingsPrefabContentView>();
                VolumeRow(content, "Music", 70.0f, settings->_volumeMusic, settings->_muteMusic);
                VolumeRow(content, "Effects", -80.0f, settings->_volumeFX, settings->_muteFX);
                // The computer's level, the same button as on the main menu.
                View::AnimatedButtonView* level = UiFactory::Button(
                    content, "SettingsLevel", Placement::At(0.5f, 0.5f, {0.0f, -205.0f}, {460.0f, 90.0f}),
                    "Level: Normal", Palette::kIvory, 44.0f);
                // The label component lives on the button's own node, so the pointer held by the
                // listener lasts as long as the button that calls it.
                auto* levelLabel = level->GetNode()->AddComponent<View::DifficultyLabelView>();
                levelLabel->text = level->_text;
                level->OnClick().AddListener([levelLabel] { levelLabel->StepLevel(); });
                return content;
            }};
}

Engine::Template PopupWindowTemplate() {
    return {
        "Popup", [](Node* parent) {
            Node* root = UiFactory::Empty(parent, "Popup", Placement::Fill());
            // An order of 10 keeps popups below the partner's canvas, which uses 20.
            root->AddComponent<Engine::Canvas>()->SortingOrder(kPopupSortingOrder);
            auto* popup = root->AddComponent<View::PopupView>();
            // A shade over the table keeps the eye on the window and the fingers off the board.
            UiFactory::Panel(root, "Shade", Placement::Fill(-200.0f), Palette::kShade, "white");

            Engine::Image* window =
                UiFactory::Panel(root, "Window", Placement::At(0.5f, 0.5f, {0.0f, 40.0f}, {920.0f, 1160.0f}),
                                 Palette::kWindow);
            window->GetNode()->AddComponent<Engine::Shadow>()->EffectDistance({0.0f, -16.0f});
            Node* windowNode = window->GetNode();
            // The window starts at zero scale and stays invisible, even on an active root, until
            // something scales it up. The shade is its sibling, not its child, so it is not scaled
            // along with it.
            windowNode->LocalScale(Engine::Vector3::Zero());
            popup->_popupRoot = windowNode;
            popup->_textTitle = UiFactory::Label(windowNode, "Title",
                                                 Placement::At(0.5f, 1.0f, {0.0f, -110.0f}, {840.0f, 130.0f}),
                                                 "", 90.0f, Palette::kGold, Engine::FontStyle::Bold);
            Engine::Text* description =
                UiFactory::Label(windowNode, "Description",
                                 Placement::At(0.5f, 1.0f, {0.0f, -360.0f}, {820.0f, 330.0f}), "", 54.0f);
            // The description and the body below cover nearly the same area of the window. The
            // text starts hidden, so a popup that fills the body with content does not show both
            // on top of each other.
            description->GetNode()->SetActive(false);
            popup->_textDescription = description;
            Node* body = UiFactory::Empty(windowNode, "Body",
                                          Placement::At(0.5f, 1.0f, {0.0f, -380.0f}, {820.0f, 320.0f}));
            body->AddComponent<Engine::VerticalLayoutGroup>();
            popup->_bodyRoot = body;

            Node* column = UiFactory::Empty(windowNode, "Buttons",
                                            Placement::At(0.5f, 0.0f, {0.0f, 260.0f}, {820.0f, 420.0f}));
            // Slots run from top to bottom at 140, -10 and -160. At 130 high they leave gaps of
            // 20, and _buttons keeps that order, with the top one first.
            for (int i = 0; i < kPopupButtonSlots; ++i) {
                View::AnimatedButtonView* slot = UiFactory::Button(
                    column, "Slot" + std::to_string(i),
                    Placement::At(0.5f, 0.5f, {0.0f, 140.0f - 150.0f * i}, {560.0f, 130.0f}), "");
                // A slot has no caption and no action yet, so it stays hidden until a popup puts
                // it to use.
                slot->GetNode()->SetActive(false);
                popup->_buttons.push_back(slot);
            }
            // Kept as a template, so this button is only made when a popup asks for it. Its y
            // continues the column's steps, 140 - 150 * 3 = -310, which puts it right below the
            // last slot when it is built under the same column.
            popup->_extraButton = {
                "ExtraSlot", [](Node* under) {
                    return UiFactory::Button(under, "ExtraSlot",
                                             Placement::At(0.5f, 0.5f, {0.0f, -310.0f}, {560.0f, 130.0f}), "")
                        ->GetNode();
                }};
            // The finished window is handed over inactive, so whoever builds it has to activate
            // the root to show it.
            root->SetActive(false);
            return root;
        }};
}

}  // namespace Scenes
