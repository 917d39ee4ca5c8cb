// The rivals: their bodies, agents, tags and first-round sets, and the bot-body manager.
#include "scenes/contestants/bots.h"

#include <fmt/format.h>

#include <stdexcept>

#include "character/character_so.h"
#include "character/check_pos.h"
#include "character/shadow.h"
#include "character/sitdown.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "salon/bots/bot_modify_table.h"
#include "scenes/kit/kit.h"
#include "scenes/props/name_tag.h"

namespace scenes {
namespace {

// Both capsules are centred at half their height, 0.9 standing and 0.6 seated, so each has its
// bottom at the bot's origin.
constexpr float kCapsuleRadius = 0.3f, kCapsuleHeight = 1.8f, kSeatHeight = 1.2f;
constexpr float kAgentRadius = 0.35f, kStoppingDistance = 0.35f, kTurnSpeed = 540, kAcceleration = 10;
constexpr float kNameTagHeight = 2.45f, kNameTagScale = 0.0032f;

// Per bot: how it reshapes, how much it puts on at the show, and after how many kinds it wants
// a new skin tone.
struct BotTraits {
  PickBody body;
  PickItem pick;
  int iskin;
};
// Indexed by bot number, as are the special numbers below: bot 1 is RightBody, FewItems, a new
// skin after 2 kinds, and also the special one. If kBotCount grew without new entries here, the
// extra bots would silently get zeroed traits, with an iskin of 0.
constexpr BotTraits kTraits[kBotCount] = {
    {PickBody::RandomBody, PickItem::ManyItems, 3}, {PickBody::RightBody, PickItem::FewItems, 2},
    {PickBody::RandomBody, PickItem::ManyItems, 4}, {PickBody::RightBody, PickItem::FewItems, 3},
    {PickBody::None, PickItem::ManyItems, 2},
};
// These index the built bots unchecked in BuildBots(), so each must stay below kBotCount.
constexpr int kSpecialBot = 1, kSilly1Bot = 3, kSilly2Bot = 4;

// The comic first-round outfits: a rocker with a yellow mop and a beard, and a lady in a big hat.
void SillySets(Bot& silly1, Bot& silly2) {
  // Each comic bot gets only its own set: silly1 fills _sillySet1 and silly2 fills _sillySet2.
  // Item ids are strings, so the leading zero is part of the id.
  silly1._sillySet1.Add(ItemType::Band, "02");
  silly1._sillySet1.Add(ItemType::Hair, "31");
  silly1._sillySet1.Add(ItemType::Beard, "03");
  silly1._sillySet1.Add(ItemType::FullOutfit, "04");
  silly1._sillySet1.Add(ItemType::Emotion, "09");
  silly2._sillySet2.Add(ItemType::Hat, "07");
  silly2._sillySet2.Add(ItemType::FullOutfit, "09");
  silly2._sillySet2.Add(ItemType::Emotion, "14");
  silly2._sillySet2.Add(ItemType::Hair, "18");
}

// Builds one bot around the shared character rig and wires its parts to each other. `index` must
// be from 0 to kBotCount - 1, because it picks the traits without a check.
Bot& MakeBot(engine::SceneObject& parent, int index, const CharacterParts& parts) {
  Character& c = BuildCharacter(parent, fmt::format("Bot{}", index), false, parts,
                                [](engine::SceneObject& o) -> Character& { return o.AddComponent<Bot>(); });
  // The cast holds because the factory passed above adds a Bot; a factory that made any other
  // Character would make it undefined behaviour.
  auto& bot = static_cast<Bot&>(c);
  engine::SceneObject& o = bot.Owner();

  auto& body = o.AddComponent<engine::RigidBody>();
  // Kinematic, so collisions and gravity do not move the body and the nav agent is left to steer
  // it.
  body.kinematic = true;
  auto& capsule = o.AddComponent<engine::CapsuleCollider>();
  capsule.radius = kCapsuleRadius;
  capsule.height = kCapsuleHeight;
  capsule.center = {0, kCapsuleHeight / 2, 0};
  auto& seat = o.AddComponent<engine::CapsuleCollider>();
  seat.radius = kCapsuleRadius;
  seat.height = kSeatHeight;
  seat.center = {0, kSeatHeight / 2, 0};
  // Starts off, so a new bot collides with its standing capsule alone. Sitdown holds both
  // colliders.
  seat.SetEnabled(false);
  auto& sitdown = o.AddComponent<Sitdown>();
  sitdown._standCollider = {engine::Ref<engine::Component>(capsule)};
  sitdown._sitDownCollider = seat;

  auto& agent = o.AddComponent<engine::NavAgent>();
  agent.speed = kBotSpeed;
  agent.acceleration = kAcceleration;
  agent.angularSpeed = kTurnSpeed;
  agent.radius = kAgentRadius;
  agent.stoppingDistance = kStoppingDistance;
  bot.agent = agent;

  auto& shadowObject = engine::CreateObject("Shadow", &o);
  shadowObject.AddComponent<engine::BlobShadow>().radius = 0.4f;
  auto& shadow = shadowObject.AddComponent<Shadow>();
  shadow._collider = capsule;
  bot._shadow = shadow;

  auto& markers = o.AddComponent<CheckPos>();
  markers.GetCheckPos();  // one per rig, named as the rig builder names its foot marker
  bot._botCheckPos = markers;

  // Goes through every gender's rig, not just the one in use, so _clothes ends up with the top and
  // trousers of them all. An empty entry, a missing piece or a piece without a mesh is skipped.
  for (const auto& entry : bot._genderReferences.dicts) {
    GenderReferences* rig = entry ? entry->Value.TryGet() : nullptr;
    if (!rig) continue;
    for (engine::SceneObject* piece : {rig->TopMesh(), rig->DefaultPant()})
      if (auto* mesh = piece ? piece->GetComponent<engine::MeshRenderer>() : nullptr) bot._clothes.emplace_back(*mesh);
  }
  auto& look = engine::CreateObject("LookAt", &o);
  look.GetTransform().SetLocalPosition({0, 1.05f, 0});
  bot.lookAt = look;
  bot.canvas = AddNameTag(o, bot, {kNameTagHeight, kNameTagScale});

  const BotTraits& traits = kTraits[index];
  bot._pickBody = traits.body;
  bot._pickItem = traits.pick;
  bot.iskin = traits.iskin;
  // At most one of the three flags is set on a bot: index 3 sets only _silly1, and indexes 0 and 2
  // set none.
  bot._special = index == kSpecialBot;
  bot._silly1 = index == kSilly1Bot;
  bot._silly2 = index == kSilly2Bot;
  return bot;
}

}  // namespace

// Both tables are read before anything is created, so when one is missing the throw leaves `world`
// without new objects and the caller's `manager` pointer unchanged.
std::vector<Bot*> BuildBots(engine::SceneObject& world, const CharacterParts& parts, BotModifyManager*& manager) {
  engine::AssetStore& store = engine::Engine::Get().Assets();
  const BotModifyTable* presets = store.LoadData<BotModifyTable>("BotModify");
  if (!presets) throw std::runtime_error("tables/BotModify.json could not be read");
  CharacterSO* data = store.LoadData<CharacterSO>("CharacterSO");
  if (!data) throw std::runtime_error("tables/CharacterSO.json could not be read");

  auto& managerObject = engine::CreateObject("BotModifyManager", &world);
  manager = &managerObject.AddComponent<BotModifyManager>();
  manager->characterData = *data;
  for (int t = 0; t < kBotModifyTypeCount; ++t) {
    const auto type = static_cast<BotModifyType>(t);
    // The enum value doubles as the index into the names, so the two must list the types in the
    // same order.
    auto& presetObject = engine::CreateObject(kBotModifyTypeNames[static_cast<std::size_t>(t)], &managerObject);
    auto& preset = presetObject.AddComponent<BotModifyScaleValue>();
    // The preset takes its values from the table before the manager gets it under its type.
    presets->ApplyTo(type, preset);
    manager->_botModifies.Add(type, preset);
  }

  auto& root = engine::CreateObject("Bots", &world);
  std::vector<Bot*> bots;
  for (int i = 0; i < kBotCount; ++i) {
    Bot& bot = MakeBot(root, i, parts);
    bots.push_back(&bot);
    // Added in the same order as to the returned vector, so a bot has the same index in both.
    manager->_bots.emplace_back(bot);
  }
  // Runs after the loop because it needs bots 3 and 4 to exist.
  SillySets(*bots[kSilly1Bot], *bots[kSilly2Bot]);
  return bots;
}

}  // namespace scenes
