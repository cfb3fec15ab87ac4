// A storm's particles are born by the 3D view's frames, one frame per
// redraw: queued input gives a storm as many births as the same input one
// at a time, when a pass stands in for a redraw the queue skips (its frame
// drawn unseen) and when the held picture drawn after it is that same
// redraw (its frame drawn again gives no second birth). The storm emits at
// every frame (Emit 0), on the list page whose 3D view shows it. A storm
// made and deleted leaves no particle, queued or one at a time: a deleted
// storm shows nothing.
#include <gtest/gtest.h>

#include <vector>

#include "gltoolkit/particle_pools.h"
#include "model/store.h"
#include "support/editor_fixture.h"

namespace {

using platform::Event;

class StormBirthsTest : public qvtest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    StartAt(1120, 760);
    BeginLoop();
  }

  // A new storm on the list page that emits at every frame, no particle yet.
  void FreshStorm() {
    for (auto& pool : Storm) pool.reset();
    Output([&] {
      ClickOn(Ctl(ID_TOOLBAR_LIST));
      ClickOn(Ctl(ID_LIST_PARTICLES));
      ClickOn(Ctl(ID_LIST_STORM_NEW));
    });
    Models[app().CurrentModel]->StormDefs->Emit = 0;
    for (auto& pool : Storm) pool.reset();
  }

  // The particles on the pools' active lists.
  static int Born() {
    int n = 0;
    for (const auto& pool : Storm) {
      if (!pool) continue;
      for (int i = pool->Head; i >= 0 && n <= 2000; i = pool->particle[size_t(i)].nxt) ++n;
    }
    return n;
  }
  static constexpr int kKeyQ = 81;  // a key with no command
};

TEST_F(StormBirthsTest, QueuedInputBirthsAsManyParticlesAsOneAtATime) {
  struct Case {
    const char* name;
    std::vector<Event> events;
  };
  FreshStorm();
  const Point on = PointIn(ID_LIST_STORM_ADD);
  const Event press{platform::kEventMouseDown, nullptr, platform::kMouseLeft, 0, 0, 0};
  const Event release{platform::kEventMouseUp, nullptr, platform::kMouseLeft, 0, 0, 0};
  const Event move{platform::kEventMouseMove, nullptr, 0, 0, on.x, on.y};
  const Event key{platform::kEventKeyDown, nullptr, kKeyQ, 0, 0, 0};
  const Event keyUp{platform::kEventKeyUp, nullptr, kKeyQ, 0, 0, 0};
  const std::vector<Case> cases{
      {"a click on the storm's Add toggle, then a key that asks for nothing", {move, press, release, key, keyUp}},
      {"a press, then a key that asks for nothing", {move, press, key, keyUp, release}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<int> born;
    for (const bool queued : {false, true}) {
      FreshStorm();
      AdvanceClock(1000);
      Output([&] { Feed(c.events, !queued); });
      born.push_back(Born());
    }
    EXPECT_GT(born[0], 0) << "nothing born one at a time";
    EXPECT_EQ(born[1], born[0]);
  }
}

TEST_F(StormBirthsTest, AStormMadeAndDeletedLeavesNoParticle) {
  AddObject("base", ModelType::Polygon);  // the only user object is never deleted
  for (const bool queued : {false, true}) {
    SCOPED_TRACE(queued ? "queued" : "one at a time");
    Output([&] {
      ClickOn(Ctl(ID_TOOLBAR_LIST));
      ClickOn(Ctl(ID_LIST_PARTICLES));
    });
    for (auto& pool : Storm) pool.reset();
    AdvanceClock(1000);
    std::vector<Event> e;
    uint32_t when = 500000;
    for (const int id : {ID_LIST_STORM_NEW, ID_LIST_STORM_DELETE}) {
      const Point p = PointIn(id);
      Event down{platform::kEventMouseDown, nullptr, platform::kMouseLeft, 0, 0, 0};
      down.timed = true;
      down.when = when += 1000;  // never a double click
      e.push_back({platform::kEventMouseMove, nullptr, 0, 0, p.x, p.y});
      e.push_back(down);
      e.push_back({platform::kEventMouseUp, nullptr, platform::kMouseLeft, 0, 0, 0});
    }
    e.push_back({platform::kEventKeyDown, nullptr, kKeyQ, 0, 0, 0});
    e.push_back({platform::kEventKeyUp, nullptr, kKeyQ, 0, 0, 0});
    const int before = ObjectCount;
    if (queued) {
      Output([&] { Feed(e, false); });
    } else {
      // Each click where the redraw before it shows its button.
      Output([&] {
        ClickOn(Ctl(ID_LIST_STORM_NEW));
        ClickOn(Ctl(ID_LIST_STORM_DELETE));
        Key(kKeyQ);
      });
    }
    ASSERT_GT(ObjectCount, before) << "no storm made";
    const TModel* made = Models[ObjectCount - 1].get();
    ASSERT_TRUE(made && made->nType == ModelType::Storm);
    EXPECT_NE(made->Deleted, 0) << "the storm was not deleted";
    Output([&] { app().RedrawUI(); });
    EXPECT_EQ(Born(), 0);
  }
}

}  // namespace
