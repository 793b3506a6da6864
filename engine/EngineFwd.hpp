#pragma once

// Names of the engine's types, for headers that only point at them or pass them on: the
// full headers stay in the sources that use the types.

namespace engine {

struct ObjectId;
class Object;
template <typename T>
class Ref;

class SceneObject;
class Component;
class Transform;
class UiRect;
class Scene;
class AsyncOperation;
class IEnumerator;

class Camera;
class Canvas;
class Collider;
class BoxCollider;
struct Collision;
class Rigidbody;
struct RaycastHit;

class Graphic;
class Image;
class Text;
class Selectable;
class Button;
class Toggle;
class InputField;
class Animator;
class OpacityGroup;
class ScrollArea;
class Scrollbar;
class ParticleEffect;
class Line;
class MeshFilter;
class MeshRenderer;

class Sprite;
class Texture;
class Font;
class SoundClip;
class DataAsset;
class ObjectTemplate;
class TextAsset;

struct Color;
struct Rect;
struct TypeInfo;

/// How a field's value is written to and read from content; specialised per field type.
template <typename M, typename = void>
struct FieldCodec;
class ReadContext;

}  // namespace engine
