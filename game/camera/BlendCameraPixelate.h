#pragma once
// The main camera's image effect that composes the two worlds. Dissolve path: shows the active
// world's camera image (and makes the canvas follow that camera); during a switch, when no world
// is active, dissolves between the two images by fadeAmount. Pixelate path: blends the cat image
// (fadeAmount 1) and the crow image (0) through the pixelate material, or copies the active world.
// Authored: fadeAmount, shaderMaterial (shader name), useShader, catCamera, crowCamera,
// useDissolveShader, canvas, dsc.shaderDissolveMaterial, sceneSelectionManager.

#include "engine/object/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"

#include <memory>
#include <string>

namespace game {

class SceneSelectionManager;

struct DissolveBlendEffect {
    float amount = 0;
    std::string shaderDissolveMaterial = "Custom/DissolveBlend";
    static void Reflect(engine::Reflector<DissolveBlendEffect>& r);
};

class BlendCameraPixelate : public engine::Component, public engine::IImageEffect {
public:
    void OnCreated() override;
    void OnRenderImage(engine::RenderTarget& source, engine::RenderTarget& destination) override;

    float fadeAmount = 1;
    float sceneSwitch = 0;
    std::string shaderMaterial = "Custom/BlendPixelate";
    bool useShader = true;
    engine::Ref<engine::Camera> catCamera;
    engine::Ref<engine::Camera> crowCamera;
    bool useDissolveShader = false;
    std::string intermediateRT = "PixelateIntermediate";
    engine::Ref<engine::ui::Canvas> canvas;
    DissolveBlendEffect dsc;
    engine::Ref<SceneSelectionManager> sceneSelectionManager;

    static void Reflect(engine::Reflector<BlendCameraPixelate>& r);

private:
    void ShowWorld(engine::Camera* cam, engine::RenderTarget& destination);
    std::shared_ptr<engine::Material> blend_;
    std::shared_ptr<engine::Material> dissolve_;
};

}  // namespace game
