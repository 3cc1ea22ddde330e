#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Vector3.h"

namespace Engine {

class Component;
class Runtime;

// A scene object: a name, a place in the hierarchy, a transform and owned components.
// Nodes are created through Create() and destroyed through Destroy(), which takes effect at the end
// of the frame. The scene owns root nodes, a node owns its children and components.
class Node {
public:
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // A new node under `parent`, or a new root of the current scene when parent is null.
    static Node* Create(std::string name, Node* parent = nullptr);
    // Marks the node and its subtree for destruction at the end of the frame.
    static void Destroy(Node* node);
    // The first live node with this name that is active in the hierarchy, searching depth first. The
    // answer is remembered until the tree, a name or the list of roots changes.
    static Node* Find(std::string_view name);
    // Called when the runtime's list of roots changes: a remembered Find answer no longer holds.
    static void RootsChanged() { ++_namesRevision; }

    const std::string& Name() const { return _name; }
    void Name(std::string name) {
        _name = std::move(name);
        ++_namesRevision;
    }

    // Hierarchy.
    Node* Parent() const { return _parent; }
    std::size_t ChildCount() const { return _children.size(); }
    Node* Child(std::size_t index) const { return _children[index].get(); }
    std::vector<Node*> Children() const;
    // A direct child by name, or a path of names separated by '/'.
    Node* FindChild(std::string_view path) const;
    void SetParent(Node* parent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Node* ancestor) const;
    Node* Root();

    // Local transform.
    Vector3 LocalPosition() const { return _localPosition; }
    void LocalPosition(Vector3 value);
    // Degrees, each reported in [0, 360).
    Vector3 LocalEulerAngles() const;
    void LocalEulerAngles(Vector3 value);
    Vector3 LocalScale() const { return _localScale; }
    void LocalScale(Vector3 value);

    // World transform, composed through the parents. Only the rotation about z moves points; the x and
    // y angles are carried along for whoever reads them.
    Vector3 Position() const;
    void Position(Vector3 value);
    Vector3 EulerAngles() const;
    void EulerAngles(Vector3 value);
    Vector3 LossyScale() const;
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

    // Activation.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    // Counts changes of the tree's shape: parents, activation and components added. What is worked
    // out from the tree (activity in the hierarchy, interface rectangles) is kept until it moves on.
    static std::uint64_t TreeRevision() { return _treeRevision; }
    void SetActive(bool value);

    // Destruction state.
    bool IsDestroyed() const { return _destroyed; }
    // Expires when the node is gone; holders of plain pointers check it before use.
    std::weak_ptr<int> AliveToken() const { return _alive; }
    // A root that survives scene loads.
    void DontDestroyOnLoad();
    bool SurvivesSceneLoad() const { return _survivesSceneLoad; }

    // Components.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        const std::vector<void*>& found = ComponentsOf<T>();
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    // Calls `visit` with each component of type T, in the order they were added.
    template <typename T, typename Visit>
    void ForEachComponent(Visit&& visit) const {
        for (void* typed : ComponentsOf<T>()) {
            visit(static_cast<T*>(typed));
        }
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return nullptr;
        }
        if (auto* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : _children) {
            if (auto* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const Node* node = this; node != nullptr; node = node->_parent) {
            if (auto* found = node->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Runtime;
    explicit Node(std::string name);

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> DetachFromParent();
    void AdoptChild(std::unique_ptr<Node> child);
    void CollectActiveComponents(std::vector<Component*>& out) const;
    void MarkDestroyed();
    template <typename T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) {
            return;
        }
        for (void* typed : ComponentsOf<T>()) {
            found.push_back(static_cast<T*>(typed));
        }
        for (const auto& child : _children) {
            child->CollectInChildren<T>(found, includeInactive);
        }
    }

    // Component lookups run every frame over hundreds of nodes; a type check per component per call
    // was a third of a headless frame. The components of each type asked for are remembered per node
    // (as T*, so interfaces work too) and forgotten whenever a component is added; components are
    // never removed from a live node.
    struct TypedComponents {
        const std::type_info* type;
        std::vector<void*> components;
    };
    template <typename T>
    const std::vector<void*>& ComponentsOf() const {
        const std::type_info* type = &typeid(T);
        for (const TypedComponents& entry : _typed) {
            if (entry.type == type) {
                return entry.components;
            }
        }
        TypedComponents entry{type, {}};
        for (const auto& component : _components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) {
                entry.components.push_back(typed);
            }
        }
        _typed.push_back(std::move(entry));
        return _typed.back().components;
    }

    std::string _name;
    Node* _parent = nullptr;
    std::vector<std::unique_ptr<Node>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    mutable std::vector<TypedComponents> _typed;
    // ActiveInHierarchy, remembered until the tree or an activation changes.
    mutable bool _activeInHierarchy = true;
    mutable std::uint64_t _activeCheckedAt = 0;
    static inline std::uint64_t _treeRevision = 1;
    // Counts renames and changes of the roots, for the answers Find remembers.
    static inline std::uint64_t _namesRevision = 1;
    Vector3 _localPosition;
    Vector3 _localEuler;
    Vector3 _localScale = Vector3::One();
    bool _activeSelf = true;
    bool _destroyed = false;
    bool _survivesSceneLoad = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// Wraps an angle in degrees into [0, 360).
float NormalizeAngle(float degrees);

}  // namespace Engine
