/*
 * Keeps a tree of nodes in which parents own their children, and derives world transforms, active
 * state and name lookups from it. Nodes without a parent belong to the runtime, so creating one
 * needs a current runtime. Transform reads climb through `_parent`, and the world setters convert
 * back to local values before storing. Adopting, destroying and activating nodes raise
 * `_treeRevision`, against which Find and ActiveInHierarchy check their cached answers. SetParent
 * and SetActive collect the active components before and after the change to decide who gets
 * OnEnable or OnDisable.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"

namespace Engine {

// Wraps into [0, 360): 450 becomes 90 and -90 becomes 270, since fmod keeps the sign of its input.
float NormalizeAngle(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // fmod of a tiny negative number plus 360 can round up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

namespace {
Vector3 RotateZ(Vector3 v, float degrees) {
    // Most nodes are upright: the turn by nothing is the point itself (up to the sign of a zero).
    if (degrees == 0.0f) {
        return v;
    }
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale cannot be undone, so the result is 0 instead of an infinity or NaN that would
// spread through the transforms.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

Vector3 NormalizeAngles(Vector3 angles) {
    return {NormalizeAngle(angles.x), NormalizeAngle(angles.y), NormalizeAngle(angles.z)};
}

// Checks a node before its children, in sibling order. An inactive or destroyed node hides its
// whole subtree, so ActiveSelf is enough here: the ancestors were checked on the way down.
Node* FindDepthFirst(Node* node, std::string_view name) {
    if (node->IsDestroyed() || !node->ActiveSelf()) {
        return nullptr;
    }
    if (node->Name() == name) {
        return node;
    }
    for (std::size_t i = 0; i < node->ChildCount(); ++i) {
        if (Node* found = FindDepthFirst(node->Child(i), name)) {
            return found;
        }
    }
    return nullptr;
}
}  // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
    // Components go before the children they may point at.
    _components.clear();
    _children.clear();
}

// Ownership goes to the parent or the runtime; the returned pointer does not own the node.
Node* Node::Create(std::string name, Node* parent) {
    std::unique_ptr<Node> node(new Node(std::move(name)));
    Node* raw = node.get();
    if (parent != nullptr) {
        parent->AdoptChild(std::move(node));
    } else {
        Runtime::Current().AddRoot(std::move(node));
    }
    return raw;
}

// Marks the whole subtree at once, so lookups skip it from now on, and leaves the node to the
// runtime's queue instead of deleting it here. Destroying a descendant afterwards does nothing, as
// it already carries the mark.
void Node::Destroy(Node* node) {
    if (node == nullptr || node->_destroyed) {
        return;
    }
    node->MarkDestroyed();
    Runtime::Current().QueueDestroy(node);
}

void Node::MarkDestroyed() {
    _destroyed = true;
    ++_treeRevision;
    for (auto& child : _children) {
        child->MarkDestroyed();
    }
}

namespace {
// What Find answered, by name, with the revisions it answered at: code that looks a node up by name
// every frame searches the whole tree only after the tree changed.
struct FoundByName final : RuntimeExtension {
    explicit FoundByName(Runtime& /*runtime*/) {}

    struct Answer {
        Node* node = nullptr;
        std::uint64_t tree = 0;
        std::uint64_t names = 0;
    };
    // A transparent hash, together with equal_to<>, lets `find` take the string_view without
    // building a std::string for each lookup.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, Answer, Hash, std::equal_to<>> answers;
};
}  // namespace

Node* Node::Find(std::string_view name) {
    Runtime& runtime = Runtime::Current();
    auto& answers = runtime.Extension<FoundByName>().answers;
    auto it = answers.find(name);
    // A null answer is kept as well, so a name that was not found is not searched for again until
    // a revision moves.
    if (it != answers.end() && it->second.tree == _treeRevision && it->second.names == _namesRevision) {
        return it->second.node;
    }
    Node* found = nullptr;
    for (const auto& root : runtime.Roots()) {
        if ((found = FindDepthFirst(root.get(), name)) != nullptr) {
            break;
        }
    }
    if (it == answers.end()) {
        it = answers.emplace(std::string(name), FoundByName::Answer{}).first;
    }
    it->second = {found, _treeRevision, _namesRevision};
    return found;
}

// A snapshot of the pointers, so the caller may reparent children while going through it. Children
// marked destroyed are included.
std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const auto& child : _children) {
        children.push_back(child.get());
    }
    return children;
}

// Takes one path step per call: "a/b" finds the child "a" and asks it for "b". The first living
// child that matches the step decides the result, and inactive children match too, unlike in Find.
Node* Node::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : _children) {
        if (child->_name == head && !child->_destroyed) {
            return slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

// Starts at the parent, so a node is not a child of itself, and a null ancestor gives false.
bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* up = _parent; up != nullptr; up = up->_parent) {
        if (up == ancestor) {
            return true;
        }
    }
    return false;
}

Node* Node::Root() {
    Node* node = this;
    while (node->_parent != nullptr) {
        node = node->_parent;
    }
    return node;
}

std::unique_ptr<Node> Node::DetachFromParent() {
    if (_parent == nullptr) {
        return Runtime::Current().TakeRoot(this);
    }
    auto& siblings = _parent->_children;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    // The pointer must be moved out before the erase, which would otherwise delete the node. The
    // caller now owns it and has to place it in a tree again.
    std::unique_ptr<Node> owned = std::move(*it);
    siblings.erase(it);
    _parent = nullptr;
    ++_treeRevision;
    return owned;
}

void Node::AdoptChild(std::unique_ptr<Node> child) {
    child->_parent = this;
    _children.push_back(std::move(child));
    ++_treeRevision;
    Runtime::MarkVisualChange();
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    // Hanging a node under itself or a descendant would close a loop, and every walk up through
    // `_parent` would then run for ever.
    if (parent == _parent || parent == this || (parent != nullptr && parent->IsChildOf(this))) {
        return;
    }
    // The world values and active components depend on the old ancestors, so they are read before
    // the node is detached.
    const Vector3 worldPosition = Position();
    const Vector3 worldEuler = EulerAngles();
    const Vector3 worldScale = LossyScale();

    std::vector<Component*> wasActive;
    CollectActiveComponents(wasActive);

    std::unique_ptr<Node> owned = DetachFromParent();
    if (parent != nullptr) {
        parent->AdoptChild(std::move(owned));
    } else {
        Runtime::Current().AddRoot(std::move(owned));
    }
    if (worldPositionStays) {
        Position(worldPosition);
        EulerAngles(worldEuler);
        // The local scale is what remains after the new parent's: a world scale of 2 under a
        // parent scale of 4 becomes 0.5.
        const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
        LocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                    SafeDivide(worldScale.z, parentScale.z)});
    }

    // Moving under an inactive parent (or out of one) changes what is active.
    std::vector<Component*> nowActive;
    CollectActiveComponents(nowActive);
    // Only components whose state changed are told; one that is active both before and after the
    // move keeps its routines and hears nothing.
    for (Component* component : wasActive) {
        if (std::find(nowActive.begin(), nowActive.end(), component) == nowActive.end()) {
            Runtime::Current().Routines().StopAllOf(component);
            component->OnDisable();
        }
    }
    for (Component* component : nowActive) {
        if (std::find(wasActive.begin(), wasActive.end(), component) == wasActive.end()) {
            component->OnEnable();
        }
    }
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent != nullptr ? _parent->_children : Runtime::Current().Roots();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void Node::SetSiblingIndex(int index) {
    if (_parent == nullptr) {
        return;
    }
    auto& siblings = _parent->_children;
    const int current = SiblingIndex();
    const int last = static_cast<int>(siblings.size()) - 1;
    // Clamping lets SetAsLastSibling pass the child count, one past the last index.
    const int target = std::clamp(index, 0, last);
    if (current == target) {
        return;
    }
    std::unique_ptr<Node> owned = std::move(siblings[static_cast<std::size_t>(current)]);
    siblings.erase(siblings.begin() + current);
    // The target is the index after removal: moving A to 2 in [A, B, C] leaves [B, C], then gives
    // [B, C, A].
    siblings.insert(siblings.begin() + target, std::move(owned));
    Runtime::MarkVisualChange();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(_parent ? _parent->_children.size() : 0));
}
void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

void Node::LocalPosition(Vector3 value) {
    if (!(value == _localPosition)) {
        _localPosition = value;
        Runtime::MarkVisualChange();
    }
}

Vector3 Node::LocalEulerAngles() const {
    return NormalizeAngles(_localEuler);
}

// The angle is stored as given and wrapped only when read, so setting -90 reads back as 270.
void Node::LocalEulerAngles(Vector3 value) {
    if (!(value == _localEuler)) {
        _localEuler = value;
        Runtime::MarkVisualChange();
    }
}

void Node::LocalScale(Vector3 value) {
    if (!(value == _localScale)) {
        _localScale = value;
        Runtime::MarkVisualChange();
    }
}

// Scales, turns about z, then moves, and lets each ancestor do the same. With scale 2, a turn of
// 90 and position (10, 0), the point (1, 0) becomes (2, 0), (0, 2) and finally (10, 2).
Vector3 Node::TransformPoint(Vector3 localPoint) const {
    const Vector3 inParent = RotateZ(Vector3::Scale(localPoint, _localScale), _localEuler.z) + _localPosition;
    return _parent != nullptr ? _parent->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse order, outermost ancestor first. An axis with zero scale comes
// back as 0.
Vector3 Node::InverseTransformPoint(Vector3 worldPoint) const {
    const Vector3 inParent = _parent != nullptr ? _parent->InverseTransformPoint(worldPoint) : worldPoint;
    const Vector3 unrotated = RotateZ(inParent - _localPosition, -_localEuler.z);
    return {SafeDivide(unrotated.x, _localScale.x), SafeDivide(unrotated.y, _localScale.y),
            SafeDivide(unrotated.z, _localScale.z)};
}

Vector3 Node::Position() const {
    return _parent != nullptr ? _parent->TransformPoint(_localPosition) : _localPosition;
}

void Node::Position(Vector3 value) {
    LocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(value) : value);
}

// World angles are plain sums per axis: 20 under a parent at 350 is 370, which reads as 10.
Vector3 Node::EulerAngles() const {
    Vector3 total = _localEuler;
    for (const Node* up = _parent; up != nullptr; up = up->_parent) {
        total += up->_localEuler;
    }
    return NormalizeAngles(total);
}

void Node::EulerAngles(Vector3 value) {
    Vector3 parentTotal;
    for (const Node* up = _parent; up != nullptr; up = up->_parent) {
        parentTotal += up->_localEuler;
    }
    LocalEulerAngles(value - parentTotal);
}

Vector3 Node::LossyScale() const {
    Vector3 scale = _localScale;
    for (const Node* up = _parent; up != nullptr; up = up->_parent) {
        scale = Vector3::Scale(scale, up->_localScale);
    }
    return scale;
}

bool Node::ActiveInHierarchy() const {
    // Valid only while the revision stands still, so code that changes `_activeSelf` or a parent
    // link must raise it or stale answers remain.
    if (_activeCheckedAt != _treeRevision) {
        _activeInHierarchy = _activeSelf && (_parent == nullptr || _parent->ActiveInHierarchy());
        _activeCheckedAt = _treeRevision;
    }
    return _activeInHierarchy;
}

void Node::CollectActiveComponents(std::vector<Component*>& out) const {
    if (!ActiveInHierarchy()) {
        return;
    }
    for (const auto& component : _components) {
        if (component->_enabled && !component->_destroyed) {
            out.push_back(component.get());
        }
    }
    for (const auto& child : _children) {
        child->CollectActiveComponents(out);
    }
}

void Node::SetActive(bool value) {
    if (_activeSelf == value) {
        return;
    }
    std::vector<Component*> before;
    CollectActiveComponents(before);
    _activeSelf = value;
    // Must come before the second collection, which would otherwise see the cached active state.
    ++_treeRevision;
    Runtime::MarkVisualChange();
    std::vector<Component*> after;
    CollectActiveComponents(after);
    // No comparison is needed as in SetParent: an inactive node yields an empty list, so every
    // component in the other list changed state. Under an inactive parent both lists are empty and
    // nobody is called.
    if (!value) {
        for (Component* component : before) {
            Runtime::Current().Routines().StopAllOf(component);
            component->OnDisable();
        }
    } else {
        for (Component* component : after) {
            component->OnEnable();
        }
    }
}

void Node::DontDestroyOnLoad() {
    // The mark goes on the root, so it covers the whole tree this node is in at the time of the
    // call.
    Node* root = Root();
    root->_survivesSceneLoad = true;
}

void Node::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->_node = this;
    _components.push_back(std::move(component));
    _typed.clear();
    ++_treeRevision;
    Runtime::Current().RegisterComponent(raw);
    // Awake runs even on an inactive node, and after the node link is set, so the component can
    // already use its node. OnEnable follows only when it is active and enabled.
    raw->Awake();
    if (raw->IsActiveAndEnabled()) {
        raw->OnEnable();
    }
}

}  // namespace Engine
