/*
 * Builds the feed list from the persona engine's posts and links members' posts to their details.
 * UpdateUi clears the old cells, sorts the posts, cuts them to the limit and makes a cell for each
 * through AddMessageCell. That method fills the cell, then adds portrait and click handler when
 * the author is found in the given team. A click ends in OnNpcCellClick, which needs ParentScreen,
 * set in the scene or found in Awake.
 */
#include "app/screens/feed/PersonaView.h"

#include <algorithm>

#include "app/screens/feed/PersonaCell.h"
#include "app/shell/AbstractPlayerScreen.h"
#include "app/ui/SceneExtensions.h"
#include "app/ui/SpritePaths.h"
#include "engine/core/DataContainer.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/feed/PersonaMessage.h"
#include "guild/characters/GuildCharacter.h"
#include "guild/engine/GuildEngine.h"
#include "guild/season/GuildSeason.h"
#include "guild/season/GuildTeam.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/serialization/Archive.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace GuildApp {

using Post = std::shared_ptr<VexoEngine20::PersonaMessage>;

void PersonaView::Describe(Platform::FieldTable& f) {
    f.Field("ParentScreen", &PersonaView::ParentScreen);
    f.Field("Content", &PersonaView::Content);
    f.Field("CellTemplate", &PersonaView::CellTemplate);
    f.Field("MessagesToDisplay", &PersonaView::MessagesToDisplay);
}

// A screen that includes the view's template cannot point the view at itself.
void PersonaView::Awake() {
    if (!ParentScreen) ParentScreen.Reset(Object().GetComponentInParent<AbstractPlayerScreen>());
}

std::vector<Post> PersonaView::NewestFirst(std::vector<Post> posts) {
    // Null posts go first, because the comparison below dereferences both sides.
    std::erase(posts, nullptr);
    // The feed keeps its posts oldest first: reversed, a stable sort leaves posts of one moment
    // newest first as well.
    std::reverse(posts.begin(), posts.end());
    // Example: A at tick 10, then B and C at tick 20, reverse to C, B, A and stay so; without the
    // reversal B would come before C.
    std::stable_sort(posts.begin(), posts.end(),
                     [](const Post& a, const Post& b) { return a->PostingDate.Ticks > b->PostingDate.Ticks; });
    return posts;
}

void PersonaView::UpdateUi(const std::shared_ptr<Guild::GuildSeason>& season, const std::shared_ptr<Guild::GuildTeam>& coachTeam) {
    SceneExtensions::DestroyAllChildren(Content.Get());
    // Cell numbers start again with each rebuild; a direct AddMessageCell call goes on from the
    // last number.
    cellsAdded = 0;
    auto persona = VexoEngine20::DataContainer::Instance().GetPersonaEngine();
    if (!persona) return;
    auto posts = NewestFirst(persona->GetListMessages());
    // A negative limit counts as 0; cast straight to size_t it would become huge and show the
    // whole feed. With 3 posts and a limit of 5, 3 are shown.
    const size_t shown = std::min(posts.size(), static_cast<size_t>(std::max(0, MessagesToDisplay)));
    for (size_t i = 0; i < shown; ++i) AddMessageCell(*posts[i], season, coachTeam);
}

void PersonaView::UpdateUi(const Guild::GuildSeason& season, const Guild::GuildTeam& coachTeam) {
    // The season may be null here, since AddMessageCell does not use it. The team is fetched again
    // by id to get the shared pointer that the click handler's weak pointers need.
    UpdateUi(nullptr, season.GetTeamById<Guild::GuildTeam>(coachTeam.Id));
}

PersonaCell* PersonaView::AddMessageCell(const VexoEngine20::PersonaMessage& message,
                                         const std::shared_ptr<Guild::GuildSeason>&,
                                         const std::shared_ptr<Guild::GuildTeam>& coachTeam) {
    auto* content = Content.Get();
    auto* cellTemplate = CellTemplate.Get();
    if (!content || !cellTemplate) return nullptr;
    auto& created = InstantiateWidget(*cellTemplate, *content, true);
    // Numbered, so that each cell has a path of its own beside the kept template.
    created.SetName(cellTemplate->Name() + std::to_string(cellsAdded++));
    auto* cell = created.GetComponent<PersonaCell>();
    if (!cell) return nullptr;
    cell->SetMessage(message);
    if (message.AuthorType != VexoEngine20::PersonaMessage::AuthorTypes::NpcCoach || !coachTeam) return cell;
    // Only a member still in the guild has a face and a sheet to open.
    auto avatar = coachTeam->GetGuildCharacterById(message.AuthorId);
    if (!avatar) return cell;
    const std::string portrait = Guild::GuildEngine::Instance().GetCharacterPortrait(*avatar);
    // Without a portrait the image keeps the sprite it got from the template.
    if (auto* image = cell->AuthorImage.Get(); image && !portrait.empty())
        image->SetSprite(SpritePaths::FromConfigurationOr(portrait, image->sprite.path));
    if (auto* button = cell->CellButton.Get()) {
        // Weak pointers keep the handler from holding an old team or member alive; once either is
        // gone, the click does nothing.
        std::weak_ptr<Guild::GuildTeam> team = coachTeam;
        std::weak_ptr<Guild::GuildCharacter> npc = avatar;
        button->onClick.Add(Lifetime(), [this, team, npc] {
            auto t = team.lock();
            auto n = npc.lock();
            if (t && n) OnNpcCellClick(t, *n);
        });
    }
    return cell;
}

void PersonaView::OnNpcCellClick(const std::shared_ptr<Guild::GuildTeam>& coachTeam, const Guild::GuildCharacter& npc) {
    auto* screen = ParentScreen.Get();
    if (!screen || !coachTeam) return;
    // The details screen takes the human, not the character, so the character's id is mapped back
    // through the team.
    if (auto human = coachTeam->GetHumanByCharacterId(npc.Id)) screen->SeeHumanDetails(*coachTeam, *human);
}

} // namespace GuildApp
