/*
 * Carries a scene's objects, components and coroutine tasks from creation to destruction. Objects
 * are built or copied first without any lifecycle call; Awaken then creates and enables their
 * components and queues them for StartPending. Component flags record which stages are done, so
 * the same object can be passed through again and hooks may re-enter these methods. Destruction
 * has two stages: objects are marked at once, and their hooks and memory wait for EndOfFrame or
 * Unload. Most lists hold raw pointers into owned_, so they are purged before owned_ frees
 * anything.
 */
#include "platform/core/scene.h"

#include <algorithm>
#include <cassert>

#include "platform/core/log.h"
#include "platform/core/reserve_more.h"

namespace platform {
namespace {

// Visits a parent before its children. The size is read anew on each turn and children are reached
// by index, so a visit may add children: they are visited too, and a regrown vector does no harm.
void ForSubtree(Object& root, const auto& visit) {
    visit(root);
    for (std::size_t i = 0; i < root.Children().size(); ++i) ForSubtree(*root.Children()[i], visit);
}

}  // namespace

std::size_t Scene::NextSystemSlot() {
    // A local static is ready at its first use, whichever source file's systemSlot_ asks first
    // during start-up; a namespace-scope counter would depend on initialization order.
    static std::size_t next = 0;
    return next++;
}

Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
    // The clock is a member and dies with the scene, so the shared pointer must not outlive it. A
    // pointer to another scene's clock is left alone.
    if (FrameClock::played == &clock_) FrameClock::played = nullptr;
    Unload();
    // Systems go last, in reverse order of creation, after every component has let go of them.
    while (!systems_.empty()) systems_.pop_back();
}

// Every object is born here, and no lifecycle call is made. Serials rise with each object and the
// lists are only appended to, so owned_, objects_ and templates_ stay sorted by serial; the sweep
// in EndOfFrame searches them on that basis.
Object& Scene::NewObject(std::string_view name, Object* parent, bool isTemplate) {
    owned_.push_back(std::make_unique<Object>(*this, name));
    Object& o = *owned_.back();
    o.serial_ = nextSerial_++;
    o.isTemplate_ = isTemplate;
    o.inPlay_ = !isTemplate;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(&o);
        o.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    if (!isTemplate) objects_.push_back(&o);
    return o;
}

// A child of a template becomes part of the template and stays out of play. While building, waking
// is left to FinishBuilding.
Object& Scene::CreateObject(std::string_view name, Object* parent) {
    const bool isTemplate = parent && parent->isTemplate_;
    Object& o = NewObject(name, parent, isTemplate);
    if (!isTemplate && !building_ && o.activeInHierarchy_) Awaken(o);
    return o;
}

Object& Scene::CreateTemplate(std::string_view name) {
    Object& o = NewObject(name, nullptr, true);
    templates_.push_back(&o);
    return o;
}

// Copies depth first and calls no hooks, so by the time EnterPlay runs, OnCreate finds the whole
// subtree in place. Components and children already marked for destruction are left behind.
Object& Scene::CopyTree(const Object& original, Object* parent, bool isTemplate) {
    Object& copy = NewObject(original.name_, parent, isTemplate);
    copy.tag_ = original.tag_;
    copy.activeSelf_ = original.activeSelf_;
    // Worked out afresh, since the copy may hang elsewhere: an original that is itself active but
    // sits under an inactive parent gives an active copy at the root.
    copy.activeInHierarchy_ = original.activeSelf_ && (!parent || parent->activeInHierarchy_);
    copy.localPosition_ = original.localPosition_;
    copy.localRotation_ = original.localRotation_;
    copy.localScale_ = original.localScale_;
    copy.components_.reserve(original.components_.size());
    copy.children_.reserve(original.children_.size());
    for (auto& c : original.components_)
        if (!c->HasFlag(Component::kDestroying)) copy.Adopt(c->Clone(), clock_);
    for (Object* child : original.children_)
        if (!child->destroying_) CopyTree(*child, &copy, isTemplate);
    return copy;
}

Object& Scene::Instantiate(const Object& original, Vec3 position, float rotation, Object* parent) {
    Object& copy = CopyTree(original, parent, false);
    // Placed before entering play, so that OnCreate and OnEnable already see the final position
    // and rotation.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    EnterPlay(copy);
    return copy;
}

Object& Scene::Instantiate(const Object& original, Object* parent) {
    Object& copy = CopyTree(original, parent, false);
    EnterPlay(copy);
    return copy;
}

void Scene::Reserve(std::size_t objects, std::size_t components) {
    ReserveMore(owned_, objects);
    ReserveMore(objects_, objects);
    ReserveMore(toStart_, components);
    for (SceneSystem* system : systemOrder_) system->Reserve(components);
}

void Scene::EnterPlay(Object& root) {
    // FinishBuilding goes through every object in play later, so nothing is lost by returning
    // here. Inactive objects are passed over below and wake through ActivityChanged once they
    // become active.
    if (building_) return;
    ForSubtree(root, [this](Object& o) {
        if (o.activeInHierarchy_) Awaken(o);
    });
}

// Can be called again on the same object: the flags skip what has been done, so only new or
// re-enabled components are touched. Creation has a loop of its own before enabling, so OnEnable
// finds its sibling components created. Both loops go by index because a hook may add components
// to this object.
void Scene::Awaken(Object& object) {
    if (unloading_ || object.destroying_) return;
    auto& comps = object.components_;
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (c->HasFlag(Component::kDestroying) || c->HasFlag(Component::kCreated)) continue;
        // Raised before the call: if OnCreate adds a component, the nested Awaken must not create
        // this one a second time.
        c->SetFlag(Component::kCreated, true);
        c->order_ = nextOrder_++;
        if (c->hooks_->create) c->OnCreate();
    }
    for (std::size_t i = 0; i < comps.size(); ++i) {
        Component* c = comps[i].get();
        // Activity is tested again for each component, as an earlier hook may have switched the
        // object off; the rest then stay disabled.
        if (c->HasFlag(Component::kDestroying) || c->HasFlag(Component::kEnabledCalled) ||
            !object.activeInHierarchy_)
            continue;
        c->SetFlag(Component::kEnabledCalled, true);
        // Most of a level's pieces have no frame call at all.
        const FrameHooks& hooks = *c->hooks_;
        // Must come before OnEnable. If OnEnable deactivates its own object, ActivityChanged takes
        // the component off the lists; listing it afterwards would leave a disabled component
        // being called.
        if (hooks.update || hooks.fixedUpdate) Listed(*c, true);
        if (hooks.enable) c->OnEnable();
        // Switching off and on before the start queues a component twice; StartPending finds
        // kStarted set the second time and skips it.
        if (!c->HasFlag(Component::kStarted)) toStart_.push_back(c);
    }
}

void Scene::Listed(Component& component, bool listed) {
    // One never created was never listed.
    if (!component.HasFlag(Component::kCreated)) return;
    const FrameHooks& hooks = *component.hooks_;
    if (listed) {
        if (hooks.update) updaters_.Add(component, hooks.update);
        if (hooks.fixedUpdate) fixedUpdaters_.Add(component, hooks.fixedUpdate);
        return;
    }
    if (hooks.update) updaters_.Remove(component, hooks.update);
    if (hooks.fixedUpdate) fixedUpdaters_.Remove(component, hooks.fixedUpdate);
}

void Scene::ComponentAdded(Component& component) {
    Object& o = *component.object_;
    if (o.isTemplate_ || building_ || !o.activeInHierarchy_) return;
    Awaken(o);
}

// Deals with this one object and does not walk its children. Switching off keeps kCreated and
// kStarted, so a later activation brings OnEnable again but neither OnCreate nor a second OnStart.
void Scene::ActivityChanged(Object& object) {
    if (!object.inPlay_ || building_ || unloading_) return;
    if (object.activeInHierarchy_) {
        Awaken(object);
        return;
    }
    for (auto& c : object.components_) {
        if (!c->HasFlag(Component::kEnabledCalled) || c->HasFlag(Component::kDestroying)) continue;
        // Lowered before OnDisable, so a nested change of activity does not disable the component
        // twice.
        c->SetFlag(Component::kEnabledCalled, false);
        Listed(*c, false);
        c->OnDisable();
    }
}

void Scene::FinishBuilding() {
    // Cleared first, so objects that hooks create during the loop enter play at once. They are
    // also appended to objects_, hence the loop by index; meeting them again is harmless because
    // of the flags.
    building_ = false;
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (objects_[i]->activeInHierarchy_) Awaken(*objects_[i]);
}

std::vector<Object*> Scene::Roots() const {
    std::vector<Object*> roots;
    for (Object* o : objects_)
        if (!o->parent_ && !o->destroying_) roots.push_back(o);
    return roots;
}

Object* Scene::Find(std::string_view path) const {
    // "Canvas/Menu/Tutorial" splits into the root name "Canvas" and "Menu/Tutorial", which the
    // root looks up itself. If several roots share the name, the search goes on until one of them
    // holds the rest of the path.
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Object* o : objects_) {
        if (o->parent_ || o->destroying_ || o->name_ != first) continue;
        if (slash == std::string_view::npos) return o;
        if (Object* found = o->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Object* Scene::FindWithTag(std::string_view tag) const {
    for (Object* o : objects_)
        if (*o->tag_ == tag && o->activeInHierarchy_ && !o->destroying_) return o;
    return nullptr;
}

std::vector<Object*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> found;
    for (Object* o : objects_)
        if (*o->tag_ == tag && o->activeInHierarchy_ && !o->destroying_) found.push_back(o);
    return found;
}

Object* Scene::FindTemplate(std::string_view name) const {
    for (Object* o : templates_)
        if (o->name_ == name) return o;
    return nullptr;
}

void Scene::Destroy(Object& object, float delaySeconds) {
    if (object.destroying_) return;
    if (delaySeconds > 0) {
        // Keeps a handle and not a pointer, since the object may be destroyed by other means
        // first. At time 10 a delay of 2 comes due at 12; until then the object is not marked and
        // plays on.
        delayed_.push_back({object.SelfHandle(), clock_.time + delaySeconds});
        return;
    }
    QueueDestroy(object);
}

// Marks the whole subtree now, so searches and StartPending pass it over for the rest of the
// frame. Only its root is queued, as DestroyNow reaches the children from there.
void Scene::QueueDestroy(Object& object) {
    if (object.destroying_) return;
    ForSubtree(object, [](Object& o) {
        o.destroying_ = true;
        for (auto& c : o.components_) c->SetFlag(Component::kDestroying, true);
    });
    toDestroy_.push_back(&object);
}

// Runs the hooks and ends the tasks but frees nothing; the memory goes later, when owned_ is swept
// or cleared. A component that was never created gets no OnDestroy.
void Scene::DestroyNow(Object& object) {
    // Leaves first, so a parent's OnDestroy still sees its children gone, as they are at unload.
    for (Object* child : object.children_) DestroyNow(*child);
    for (auto& c : object.components_) {
        c->SetFlag(Component::kDestroying, true);
        if (c->HasFlag(Component::kCreated)) c->OnDestroy();
        StopTasks(*c);
    }
    object.inPlay_ = false;
}

void Scene::NotifyPause(bool paused) {
    // Set before StartPending, so tasks begun by those OnStart calls are stamped kDuringPause.
    // RunTasks holds back such a stamp, the largest there is, until resuming replaces it with the
    // current frame.
    paused_ = paused;
    if (paused) {
        // Game time stands still meanwhile, so what starts now starts as it would have on resuming.
        StartPending();
    } else {
        for (auto& t : tasks_)
            if (t.startFrame == kDuringPause) t.startFrame = clock_.frame;
    }
    // A copy: a component may bring objects into play as it shows or hides its screen.
    const std::vector<Object*> objects = objects_;
    // Destroyed objects are freed only at the end of the frame, so the copied pointers stay good
    // while hooks run. Components go by index, as a hook may add one.
    for (Object* o : objects)
        for (std::size_t i = 0; i < o->components_.size(); ++i)
            if (Component* c = o->components_[i].get(); c->IsCallable()) c->OnPause(paused);
}

void Scene::EndOfFrame() {
    for (auto& d : delayed_) {
        // The small margin absorbs rounding in sums of times: a due time of 2.0000000005 counts as
        // reached at 2.0.
        if (d.time > clock_.time + 1e-9) continue;
        if (auto* o = static_cast<Object*>(HandleTable::Get(d.object))) QueueDestroy(*o);
        d.object = {};
    }
    std::erase_if(delayed_, [](const DelayedDestroy& d) { return !d.object; });

    // OnDestroy may ask for more removals, which land in the emptied list and form the next batch.
    // A whole batch gets its hooks before any of it is freed, so its components can still reach
    // one another.
    while (!componentsToRemove_.empty()) {
        auto batch = std::exchange(componentsToRemove_, {});
        for (Component* c : batch) {
            if (c->HasFlag(Component::kCreated)) c->OnDestroy();
            StopTasks(*c);
        }
        for (Component* c : batch) {
            auto& list = c->object_->components_;
            // The frame-call lists and toStart_ hold raw pointers, so the component leaves them
            // before its owner's list frees it.
            Listed(*c, false);
            std::erase(toStart_, c);
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
    }

    if (toDestroy_.empty()) return;
    std::vector<Object*> roots;
    // Repeats until no hook queues anything further. After that, each marked object has been dealt
    // with, and the sweep below can go by destroying_ alone.
    while (!toDestroy_.empty()) {
        auto batch = std::exchange(toDestroy_, {});
        for (Object* o : batch)
            if (o->inPlay_ || o->isTemplate_) DestroyNow(*o);
        roots.insert(roots.end(), batch.begin(), batch.end());
    }
    // Detach destroyed roots of subtrees from living parents, then drop everything marked. A long level
    // holds tens of thousands of objects and loses a shot nearly every frame: the lists of objects are kept
    // in creation order, so only their tails from the oldest of the dead are swept, and the frame-call lists
    // hold only what is in play.
    std::uint64_t oldest = UINT64_MAX;
    std::vector<const Component*> deadComponents;
    for (Object* root : roots) {
        if (root->parent_ && !root->parent_->destroying_) std::erase(root->parent_->children_, root);
        ForSubtree(*root, [&](Object& o) {
            oldest = std::min(oldest, o.serial_);
            for (const auto& c : o.components_) deadComponents.push_back(c.get());
        });
    }
    // Sorted once so that each listed component can be tested by binary search instead of a walk
    // through all the dead.
    std::sort(deadComponents.begin(), deadComponents.end());
    const auto dying = [&](const Component* c) {
        return std::binary_search(deadComponents.begin(), deadComponents.end(), c);
    };
    updaters_.RemoveIf(dying);
    fixedUpdaters_.RemoveIf(dying);
    std::erase_if(toStart_, dying);
    // With serials 3, 8 and 9 in a list and 8 the oldest dead, the search skips 3 and only 8 and 9
    // are tested.
    const auto sweep = [oldest](auto& list, const auto& object) {
        const auto from = std::partition_point(list.begin(), list.end(),
                                               [&](const auto& o) { return object(o).serial_ < oldest; });
        list.erase(std::remove_if(from, list.end(), [&](const auto& o) { return object(o).destroying_; }),
                   list.end());
    };
    const auto plain = [](Object* o) -> const Object& { return *o; };
    sweep(objects_, plain);
    sweep(templates_, plain);
    // Has to be last: this frees the objects, and the sweeps above still read serial_ and
    // destroying_ through their pointers.
    sweep(owned_, [](const std::unique_ptr<Object>& o) -> const Object& { return *o; });
}

void Scene::Unload() {
    // Makes a repeated call harmless: the destructor's Unload after an explicit one does not send
    // SceneEnding again.
    if (owned_.empty() && tasks_.empty()) return;
    for (SceneSystem* s : systemOrder_) s->SceneEnding();
    // From here Awaken and ActivityChanged do nothing, so an object that a hook creates meanwhile
    // gets no lifecycle calls and is simply freed with owned_.
    unloading_ = true;
    for (auto& t : tasks_) DestroyTask(t);
    tasks_.clear();
    for (Object* o : Roots()) QueueDestroy(*o);
    for (Object* o : templates_) QueueDestroy(*o);
    while (!toDestroy_.empty()) {
        auto batch = std::exchange(toDestroy_, {});
        for (Object* o : batch) DestroyNow(*o);
    }
    updaters_.Clear();
    fixedUpdaters_.Clear();
    toStart_.clear();
    objects_.clear();
    templates_.clear();
    componentsToRemove_.clear();
    movedObjects_.clear();
    delayed_.clear();
    dumpSections_.clear();
    owned_.clear();
    unloading_ = false;
}

void Scene::StartPending() {
    // OnStart may bring more components into play; they gather in the emptied list and start
    // within this same call. Inactive ones are dropped here, and Awaken queues them again when
    // their object is switched on.
    while (!toStart_.empty()) {
        auto batch = std::exchange(toStart_, {});
        for (Component* c : batch) {
            if (c->HasFlag(Component::kStarted) || c->HasFlag(Component::kDestroying) ||
                !c->object_->activeInHierarchy_ || c->object_->destroying_)
                continue;
            c->SetFlag(Component::kStarted, true);
            c->OnStart();
        }
    }
}

void Scene::FixedStep() {
    StartPending();
    clock_.BeginFixedStep();
    FixedUpdate();
    for (SceneSystem* system : systemOrder_) system->FixedStep(clock_.fixedDeltaTime);
    clock_.EndFixedStep();
}

void Scene::FixedUpdate() {
    fixedUpdaters_.Run();
}

void Scene::Update() {
    updaters_.Run();
}

std::vector<Handle> Scene::TakeMovedObjects() {
    std::vector<Handle> moved = std::exchange(movedObjects_, {});
    // Lowering the flag as the list is handed over lets an object be queued again at its next
    // change.
    for (Handle h : moved)
        if (auto* o = static_cast<Object*>(HandleTable::Get(h))) o->movedQueued_ = false;
    return moved;
}

void Scene::StartTask(Component& owner, Task task) {
    auto h = task.Release();
    if (!h) return;
    // Kept local during the first run, which may itself start tasks and grow tasks_. A task that
    // finishes without waiting never enters the list.
    TaskEntry entry{owner.SelfHandle(), h, 0, paused_ ? kDuringPause : clock_.frame};
    ResumeTask(entry);
    if (entry.handle) tasks_.push_back(entry);
}

void Scene::ResumeTask(TaskEntry& entry) {
    entry.handle.promise().waiting = false;
    entry.handle.resume();
    if (entry.handle.done()) {
        DestroyTask(entry);
        return;
    }
    // A wait of 0.5 at time 5 wakes at 5.5. A wait of 0 in frame 7 is due at once, but the frame
    // stamp of 7 holds it until frame 8, so a task moves on at most once a frame in RunTasks.
    entry.wakeTime = clock_.time + entry.handle.promise().waitSeconds;
    entry.startFrame = paused_ ? kDuringPause : clock_.frame;
}

void Scene::DestroyTask(TaskEntry& entry) {
    if (entry.handle) entry.handle.destroy();
    entry.handle = {};
}

void Scene::StopTasks(const Component& owner) {
    // Entries are emptied, not erased, because a task may call this while RunTasks is counting
    // through the list; RunTasks erases the empty ones at its end.
    for (auto& t : tasks_)
        if (t.owner == owner.SelfHandle()) DestroyTask(t);
}

void Scene::RunTasks() {
    // Tasks started during the loop are appended beyond n. StartTask has already run them to their
    // first wait, so they are left for a later call.
    const std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Copy out: a resumed task may start others and grow the vector.
        TaskEntry entry = tasks_[i];
        if (!entry.handle) continue;
        if (!HandleTable::Get(entry.owner)) {
            DestroyTask(tasks_[i]);
            continue;
        }
        if (entry.startFrame >= clock_.frame || entry.wakeTime > clock_.time + 1e-9) continue;
        ResumeTask(entry);
        // Stores the new wake time and frame. A finished task comes back with an empty handle and
        // is erased below.
        if (tasks_[i].handle) tasks_[i] = entry;
    }
    std::erase_if(tasks_, [](const TaskEntry& t) { return !t.handle; });
}

void Scene::AddDumpSection(std::string name, const Component& owner,
                           std::function<nlohmann::json()> produce) {
    // Registering a name again replaces the earlier section, whoever owned it.
    std::erase_if(dumpSections_, [&](const DumpSection& s) { return s.name == name; });
    dumpSections_.push_back({std::move(name), owner.SelfHandle(), std::move(produce)});
}

nlohmann::json Scene::DumpSections() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& s : dumpSections_)
        if (HandleTable::Get(s.owner)) out[s.name] = s.produce();
    return out;
}

std::optional<nlohmann::json> Scene::DumpSectionNamed(std::string_view name) const {
    for (const auto& s : dumpSections_)
        if (s.name == name && HandleTable::Get(s.owner)) return s.produce();
    return std::nullopt;
}

void Scene::AddDumpPreparation(const Component& owner, std::function<void()> prepare) {
    dumpPreparations_.emplace_back(owner.SelfHandle(), std::move(prepare));
}

void Scene::PrepareDump() {
    for (const auto& [owner, prepare] : dumpPreparations_)
        if (HandleTable::Get(owner)) prepare();
}

}  // namespace platform
