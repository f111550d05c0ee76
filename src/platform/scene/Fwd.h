// The scene layer's types by name only, for headers that mention them without
// using them (a reader in a declaration, a pointer to an object), so those
// headers do not pull in the JSON reader and the scene graph.
#pragma once

namespace zorvic::platform {

class Behaviour;
class BehaviourRegistry;
class Camera;
class FieldReader;
class ObjectBuilder;
class Scene;
class SceneManager;
class SceneObject;
class SystemRegistry;
class TemplateLibrary;
class Transform;

}  // namespace zorvic::platform
