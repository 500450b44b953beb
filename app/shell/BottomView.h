#pragma once
#include <string>
#include <vector>

#include "app/shell/VarnokComponent.h"
#include "platform/scene/Color.h"
#include "platform/scene/Ref.h"

namespace Platform {
class FieldTable;
class Image;
class Label;
} // namespace Platform

namespace GuildApp {

class AbstractPlayerScreen;

// The tab bar of the main screens. A tab replaces the screen that holds the bar (its own tab
// too, which gives a fresh instance of the screen).
class BottomView : public VarnokComponent {
public:
    static constexpr const char* TYPE_NAME = "BottomView";
    static constexpr const char NEXT_GAME_SCREEN[] = "NextGameScreen";
    static constexpr const char CASTLE_SCREEN[] = "Castle/CastleMain";
    static constexpr const char SEASON_SCREEN[] = "Season/Season";
    static constexpr const char MORE_SCREEN[] = "More/More";

    Platform::Ref<AbstractPlayerScreen> ParentScreen;
    std::vector<Platform::Ref<Platform::Image>> ButtonBackgrounds;
    std::vector<Platform::Ref<Platform::Image>> ButtonImages;
    std::vector<Platform::Ref<Platform::Label>> ButtonTexts;
    Platform::Color RegularBackgroundColor = Platform::Color::White();
    Platform::Color SelectedBackgroundColor = Platform::Color::White();
    Platform::Color SelectedTextColor = Platform::Color::White();
    int SelectedIndex = 0;

    void OnNextGameClick();
    void OnCastleClick();
    void OnSeasonClick();
    void OnMoreScreen();
    void NavigateToBottomScreen(const std::string& screen);

    static void Describe(Platform::FieldTable& f);

protected:
    void Awake() override;
};

} // namespace GuildApp
