/*
 * Gives access to a generated knight world and converts canvas pixels into world coordinates. The
 * world is made on first use, by Awake or an earlier GetWorld, and then kept. Conversions build a
 * fresh WorldCamera from the scene's fields and the current canvas size, so a resized canvas
 * counts at the next call.
 */
#include "app/screens/meta/ProcKnightScene.h"

#include "guild/sandbox/KnightWorld.h"
#include "guild/sandbox/KnightWorldEngine.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/serialization/Archive.h"

namespace GuildApp {

Platform::Vec3 WorldCamera::ScreenToWorldPoint(Platform::Vec3 screen) const {
    // OrthographicSize is half the visible height; the width follows from the aspect ratio. With
    // size 5, a 1000 by 500 canvas and the camera at the origin, halfWidth is 10, and pixel (750,
    // 125) gives u 0.75 and v 0.25, so world (5, -2.5).
    const float halfHeight = OrthographicSize;
    // The size checks avoid dividing by zero while the canvas has no extent.
    const float halfWidth = PixelHeight > 0 ? OrthographicSize * PixelWidth / PixelHeight : 0;
    const float u = PixelWidth > 0 ? screen.x / PixelWidth : 0;
    const float v = PixelHeight > 0 ? screen.y / PixelHeight : 0;
    return {Position.x + (2 * u - 1) * halfWidth, Position.y + (2 * v - 1) * halfHeight, Position.z + screen.z};
}

void ProcKnightScene::Describe(Platform::FieldTable& f) {
    f.Field("Position", &ProcKnightScene::Position);
    f.Field("CameraPosition", &ProcKnightScene::CameraPosition);
    f.Field("CameraOrthographicSize", &ProcKnightScene::CameraOrthographicSize);
}

void ProcKnightScene::Awake() { GetWorld(); }

std::shared_ptr<Guild::KnightWorld> ProcKnightScene::GetWorld() {
    if (!world) {
        auto& engine = Guild::KnightWorldEngine::Instance();
        // Generation must come first, as the engine's World is read right after it.
        engine.OnGenerateWorldClick();
        world = engine.World;
    }
    return world;
}

WorldCamera ProcKnightScene::CurrentCamera() const {
    WorldCamera camera;
    camera.Position = CameraPosition;
    camera.OrthographicSize = CameraOrthographicSize;
    const Platform::Vec2 canvas = GetScene().CanvasSize();
    camera.PixelWidth = canvas.x;
    camera.PixelHeight = canvas.y;
    return camera;
}

Platform::Vec3 ProcKnightScene::ScreenToWorld(float x, float y) const {
    const WorldCamera camera = CurrentCamera();
    // The given y counts down from the top and the camera's counts up, hence the flip. The camera
    // adds its own z back to the depth passed here, so the result lies at this object's
    // Position.z.
    return camera.ScreenToWorldPoint({x, camera.PixelHeight - y, Position.z - camera.Position.z});
}

Platform::Rect ProcKnightScene::ScreenRect(float x, float y, float w, float h) const {
    const Platform::Vec3 from = ScreenToWorld(x, y);
    const Platform::Vec3 to = ScreenToWorld(x + w, y + h);
    // For a positive h the height comes out negative, because world y falls as canvas y grows.
    // With size 5, a 500 pixel high canvas and the camera at y 0, y 0 and h 100 map to 5 and 3, a
    // height of -2.
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

} // namespace GuildApp
