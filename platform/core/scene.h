// Scene: owns every object of one loaded scene, its templates, its timed tasks and its systems (the physics
// world, the drawing lists, the animators: anything a facility keeps per scene). Destruction requested during
// a frame takes effect at the end of the frame; a scene load requested by the game is carried out by the
// runtime at the end of the frame, destroying everything here.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/frame_call_list.h"
#include "platform/core/object.h"
#include "platform/core/task.h"

namespace platform {

// Per-scene state of a facility. Scene::System<T>() creates it on first use; the runtime calls the hooks of
// every system in creation order at their places in the frame loop.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // After the components' fixed-step calls: the physics step and its contact calls.
    virtual void FixedStep(float /*dt*/) {}
    // After the timed tasks: animation state machines, particles and other per-frame facility work.
    virtual void LateFrame(float /*dt*/) {}
    // Before the scene's objects are destroyed at unload.
    virtual void SceneEnding() {}
    // Instead of the frame's work while the run is paused: what must still answer the player (the user
    // interface).
    virtual void PausedFrame() {}
    // Room for this many more components entering play (Scene::Reserve).
    virtual void Reserve(std::size_t /*components*/) {}
};

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& Name() const { return name_; }

    // A new object in play at the root, or under parent.
    Object& CreateObject(std::string_view name, Object* parent = nullptr);
    // A new template root, kept out of play.
    Object& CreateTemplate(std::string_view name);
    // Deep-copies original (a template or a live object) into play at a world position and rotation, under
    // parent if given; then the copy's lifecycle runs (created now, started before its first frame).
    Object& Instantiate(const Object& original, Vec3 position, float rotation = 0, Object* parent = nullptr);
    // Copies under parent keeping the original's local transform.
    Object& Instantiate(const Object& original, Object* parent);
    // Room for this many more objects and components in play, here and in the systems: placing a level's
    // thousands of pieces then does not regrow the lists piece by piece.
    void Reserve(std::size_t objects, std::size_t components);

    // Destroys an object and its children at the end of this frame, or of the frame in which delay passes.
    void Destroy(Object& object, float delaySeconds = 0);

    // Roots in play (not templates), in creation order.
    [[nodiscard]] std::vector<Object*> Roots() const;
    // Every object in play, in creation order, including inactive ones.
    [[nodiscard]] const std::vector<Object*>& Objects() const { return objects_; }
    // By path from a root ("Canvas/Menu/Tutorial"), in play only.
    [[nodiscard]] Object* Find(std::string_view path) const;
    // First active object in play with the tag.
    [[nodiscard]] Object* FindWithTag(std::string_view tag) const;
    [[nodiscard]] std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    // A template root by name.
    [[nodiscard]] Object* FindTemplate(std::string_view name) const;
    template <class T>
    [[nodiscard]] T* FindComponent() const {
        for (Object* o : objects_)
            if (o->ActiveInHierarchy() && !o->IsDestroying())
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    // Per-scene facility state, created on first use.
    template <class T>
    T& System() {
        if (T* found = FindSystem<T>()) [[likely]]
            return *found;
        return CreateSystem<T>();
    }
    template <class T>
    [[nodiscard]] T* FindSystem() const {
        const std::size_t slot = systemSlot_<T>;
        return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
    }
    [[nodiscard]] const std::vector<SceneSystem*>& Systems() const { return systemOrder_; }

    // The watched objects (Object::SetTransformWatched) whose transform changed since the last call, each
    // once, oldest first; handles of objects destroyed since read as empty.
    [[nodiscard]] std::vector<Handle> TakeMovedObjects();

    // Starts a timed task owned by a component; it runs now up to its first wait.
    void StartTask(Component& owner, Task task);
    // Ends every task of an owner.
    void StopTasks(const Component& owner);
    [[nodiscard]] std::size_t TaskCount() const { return tasks_.size(); }

    // A request from the game: load this scene at the end of the frame.
    void RequestLoad(std::string sceneName) { pendingLoad_ = std::move(sceneName); }
    [[nodiscard]] const std::string& PendingLoad() const { return pendingLoad_; }

    // A section of the automation dump ("ball", "main"), produced while its owner lives.
    void AddDumpSection(std::string name, const Component& owner, std::function<nlohmann::json()> produce);
    [[nodiscard]] nlohmann::json DumpSections() const;
    // One section, produced alone; nothing when no living owner registered it.
    [[nodiscard]] std::optional<nlohmann::json> DumpSectionNamed(std::string_view name) const;
    // Work that brings the scene's objects up to date before a dump lists them (what sleeps out of sight
    // wakes where it would be), done while its owner lives. A section reports its owner's own state.
    void AddDumpPreparation(const Component& owner, std::function<void()> prepare);
    void PrepareDump();

    [[nodiscard]] FrameClock& Clock() { return clock_; }
    [[nodiscard]] const FrameClock& Clock() const { return clock_; }

    // While building, added components wait; FinishBuilding creates them in order.
    void BeginBuilding() { building_ = true; }
    void FinishBuilding();
    [[nodiscard]] bool IsBuilding() const { return building_; }

    // --- frame loop phases, called by the runtime ---
    void StartPending();
    // One whole fixed step: components waiting to start start, every fixed-step call, then each system's
    // FixedStep (the physics step and its contact calls), on the clock's fixed step.
    void FixedStep();
    void FixedUpdate();
    void Update();
    void RunTasks();
    // Tells every callable component that the run's pause began or ended. A pause first starts the
    // components waiting to start, so a pause screen answers even in its scene's first frame.
    void NotifyPause(bool paused);
    // The scene shows a pause screen of its own: the pause keys pause it. Without one only the window going
    // away does, and its return resumes.
    void SetPauseScreen(bool shown) { pauseScreen_ = shown; }
    [[nodiscard]] bool HasPauseScreen() const { return pauseScreen_; }
    // End of frame: delayed destroys that came due, then every pending destruction.
    void EndOfFrame();
    // Destroys every object; the scene is then empty.
    void Unload();

private:
    friend class Object;
    struct TaskEntry {
        Handle owner;
        compat::coroutine_handle<Task::promise_type> handle;
        double wakeTime;
        std::int64_t startFrame;  // kDuringPause: the frame play resumes in
    };
    static constexpr std::int64_t kDuringPause = INT64_MAX;
    struct DelayedDestroy {
        Handle object;
        double time;
    };
    struct DumpSection {
        std::string name;
        Handle owner;
        std::function<nlohmann::json()> produce;
    };

    Object& NewObject(std::string_view name, Object* parent, bool isTemplate);
    Object& CopyTree(const Object& original, Object* parent, bool isTemplate);
    void EnterPlay(Object& root);
    void Awaken(Object& object);
    void ComponentAdded(Component& component);
    void ActivityChanged(Object& object);
    // Puts an enabled component in the frame-call lists of its hooks, or takes a disabled one out.
    void Listed(Component& component, bool listed);
    void QueueDestroy(Object& object);
    void DestroyNow(Object& object);
    void ScheduleTask(TaskEntry entry);
    void ResumeTask(TaskEntry& entry);
    void DestroyTask(TaskEntry& entry);

    std::string name_;
    FrameClock clock_;
    bool building_ = false;
    std::uint64_t nextSerial_ = 1;
    std::uint32_t nextOrder_ = 1;  // of the next component created
    std::vector<std::unique_ptr<Object>> owned_;
    std::vector<Object*> objects_;    // in play, creation order
    std::vector<Object*> templates_;  // template roots
    FrameCallList updaters_;          // enabled components with a frame call
    FrameCallList fixedUpdaters_;
    std::vector<Component*> toStart_;
    std::vector<Object*> toDestroy_;
    std::vector<Component*> componentsToRemove_;
    std::vector<Handle> movedObjects_;
    std::vector<DelayedDestroy> delayed_;
    std::vector<TaskEntry> tasks_;
    std::vector<DumpSection> dumpSections_;
    std::vector<std::pair<Handle, std::function<void()>>> dumpPreparations_;
    template <class T>
    T& CreateSystem() {
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        const std::size_t slot = systemSlot_<T>;
        if (bySlot_.size() <= slot) bySlot_.resize(slot + 1, nullptr);
        bySlot_[slot] = owned.get();
        systemOrder_.push_back(owned.get());
        systems_.push_back(std::move(owned));
        return ref;
    }
    // Each system type is numbered once, at start-up, so finding a scene's system is a plain load and an
    // index, not a search (colliders and sprites look theirs up as thousands of pieces enter play).
    static std::size_t NextSystemSlot();
    template <class T>
    static inline const std::size_t systemSlot_ = NextSystemSlot();

    std::vector<std::unique_ptr<SceneSystem>> systems_;  // creation order
    std::vector<SceneSystem*> systemOrder_;
    std::vector<SceneSystem*> bySlot_;
    std::string pendingLoad_;
    bool unloading_ = false;
    bool pauseScreen_ = false;
    bool paused_ = false;
};

}  // namespace platform
