#pragma once
// ItemEventRS: the static hooks through which any part of the game asks about items for the
// round's theme. The item catalogue registers its functions when it is created and removes them
// when destroyed. With several registered, a query runs them all in registration order and
// answers with the last one's result; with none it answers nothing (0, false, empty). Any
// thread may register; queries run on the main thread.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "character/item_types.h"
#include "engine/render/sprite.h"

class ItemEventRS {
 public:
  using ScoreFn = std::function<int(ItemType, const std::string&)>;
  using DecalFn = std::function<bool(const std::string&)>;
  using PriceFn = std::function<int(const std::string&)>;
  using PerfectFn = std::function<std::string()>;
  using IconFn = std::function<std::shared_ptr<const engine::Sprite>(ItemType, const std::string&)>;

  // Registration returns a token for the matching removal.
  static int AddItemGetScore(ScoreFn fn) { return Add(Hooks().score, std::move(fn)); }
  static int AddItemDecal(DecalFn fn) { return Add(Hooks().decal, std::move(fn)); }
  static int AddItemPrice(PriceFn fn) { return Add(Hooks().price, std::move(fn)); }
  static int AddPefectItem(PerfectFn fn) { return Add(Hooks().perfect, std::move(fn)); }
  static int AddItemIcon(IconFn fn) { return Add(Hooks().icon, std::move(fn)); }
  static void RemoveItemGetScore(int token) { Remove(Hooks().score, token); }
  static void RemoveItemDecal(int token) { Remove(Hooks().decal, token); }
  static void RemoveItemPrice(int token) { Remove(Hooks().price, token); }
  static void RemovePefectItem(int token) { Remove(Hooks().perfect, token); }
  static void RemoveItemIcon(int token) { Remove(Hooks().icon, token); }

  static int ItemGetScore(ItemType type, const std::string& itemId) { return Query(Hooks().score, 0, type, itemId); }
  static bool ItemDecal(const std::string& itemId) { return Query(Hooks().decal, false, itemId); }
  // The catalogue price; 500 when the catalogue gives 0; 0 when unknown or no catalogue.
  static int GetItemPrice(const std::string& itemName) { return Query(Hooks().price, 0, itemName); }
  static std::string PefectItemName() { return Query(Hooks().perfect, std::string{}); }
  static std::shared_ptr<const engine::Sprite> GetItemIcon(ItemType type, const std::string& itemId) {
    return Query(Hooks().icon, std::shared_ptr<const engine::Sprite>{}, type, itemId);
  }

 private:
  template <class Fn>
  using List = std::vector<std::pair<int, Fn>>;
  struct All {
    std::mutex mutex;
    int next = 0;
    List<ScoreFn> score;
    List<DecalFn> decal;
    List<PriceFn> price;
    List<PerfectFn> perfect;
    List<IconFn> icon;
  };
  static All& Hooks() {
    static All all;
    return all;
  }
  template <class Fn>
  static int Add(List<Fn>& list, Fn fn) {
    std::lock_guard lock(Hooks().mutex);
    list.emplace_back(++Hooks().next, std::move(fn));
    return Hooks().next;
  }
  template <class Fn>
  static void Remove(List<Fn>& list, int token) {
    std::lock_guard lock(Hooks().mutex);
    std::erase_if(list, [token](auto& p) { return p.first == token; });
  }
  template <class Fn, class R, class... A>
  static R Query(List<Fn>& list, R none, const A&... args) {
    List<Fn> copy;
    {
      std::lock_guard lock(Hooks().mutex);
      copy = list;
    }
    R answer = none;
    for (auto& [token, fn] : copy) answer = fn(args...);
    return answer;
  }
};
