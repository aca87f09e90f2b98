/*
 * Composes the final image from two world cameras, rendering only those the current branch needs.
 * OnCreated builds both materials from their authored shader names, and without a render system at
 * that point blend_ stays null and OnRenderImage does nothing. Each frame then takes one of three
 * branches: dissolve, pixelate blend or plain copy, with useDissolveShader taking precedence over
 * useShader. In the dissolve branch sceneSwitch carries the last shown world over into the frames
 * of a switch.
 */
#include "game/camera/BlendCameraPixelate.h"

#include "engine/reflect/Reflector.h"
#include "engine/render/RenderTarget.h"
#include "game/world/SceneSelectionManager.h"

namespace game {

void DissolveBlendEffect::Reflect(engine::Reflector<DissolveBlendEffect>& r) {
    r.Field("amount", &DissolveBlendEffect::amount).Field("shaderDissolveMaterial", &DissolveBlendEffect::shaderDissolveMaterial);
}

void BlendCameraPixelate::OnCreated() {
    auto* rs = engine::RenderSystem::Current();
    if (!rs) return;
    blend_ = rs->MakeMaterial(shaderMaterial);
    dissolve_ = rs->MakeMaterial(dsc.shaderDissolveMaterial);
    if (auto* cat = catCamera.Get())
        if (auto t = cat->Target()) blend_->SetTexture("_MainTex", t->ColorTexture());
    if (auto* crow = crowCamera.Get())
        if (auto t = crow->Target()) blend_->SetTexture("_Texture2", t->ColorTexture());
    blend_->SetFloat("_Blend", fadeAmount);
}

// A null camera, or one without a target, leaves destination as it was.
void BlendCameraPixelate::ShowWorld(engine::Camera* cam, engine::RenderTarget& destination) {
    auto* rs = engine::RenderSystem::Current();
    if (!cam || !rs) return;
    cam->Render();
    if (auto t = cam->Target()) rs->Blit(*t, destination);
}

void BlendCameraPixelate::OnRenderImage(engine::RenderTarget&, engine::RenderTarget& destination) {
    auto* rs = engine::RenderSystem::Current();
    auto* ssm = sceneSelectionManager.Get();
    if (!rs || !ssm || !blend_) return;
    engine::Camera* cat = catCamera.Get();
    engine::Camera* crow = crowCamera.Get();
    if (useDissolveShader) {
        // Crow is tested first, so it wins here if both flags are set; the plain copy at the end
        // tests cat first.
        if (ssm->crowSceneActive) {
            if (auto* c = canvas.Get()) c->worldCamera = crow;
            // Kept for the frames where neither flag is set: 0 if crow was shown last, 1 if cat
            // was. The dissolve material receives it as _Switch.
            sceneSwitch = 0;
            ShowWorld(crow, destination);
        } else if (ssm->catSceneActive) {
            if (auto* c = canvas.Get()) c->worldCamera = cat;
            sceneSwitch = 1;
            ShowWorld(cat, destination);
        } else if (cat && crow) {
            cat->Render();
            crow->Render();
            auto catT = cat->Target(), crowT = crow->Target();
            if (!catT || !crowT) return;
            dissolve_->SetTexture("_CatTex", catT->ColorTexture());
            dissolve_->SetFloat("_SliceAmount", fadeAmount);
            dissolve_->SetFloat("_Switch", sceneSwitch);
            rs->Blit(crowT->ColorTexture().get(), &destination, dissolve_.get());
        }
        return;
    }
    if (useShader) {
        if (!cat || !crow) return;
        cat->Render();
        crow->Render();
        auto catT = cat->Target(), crowT = crow->Target();
        if (!catT || !crowT) return;
        // Bound again each frame, because OnCreated binds it only if the crow camera already had a
        // target then.
        blend_->SetTexture("_Texture2", crowT->ColorTexture());
        blend_->SetFloat("_Blend", fadeAmount);
        // The blended picture goes through the target named by intermediateRT before it reaches
        // destination; if there is none, nothing is drawn.
        auto mid = rs->Target(intermediateRT);
        if (!mid) return;
        rs->Blit(catT->ColorTexture().get(), mid.get(), blend_.get());
        rs->Blit(*mid, destination);
        return;
    }
    if (ssm->catSceneActive) ShowWorld(cat, destination);
    else if (ssm->crowSceneActive) ShowWorld(crow, destination);
}

// The two materials are not reflected: OnCreated makes them once, so a shader name changed later
// has no effect on them.
void BlendCameraPixelate::Reflect(engine::Reflector<BlendCameraPixelate>& r) {
    r.Field("fadeAmount", &BlendCameraPixelate::fadeAmount)
        .Field("sceneSwitch", &BlendCameraPixelate::sceneSwitch)
        .Field("shaderMaterial", &BlendCameraPixelate::shaderMaterial)
        .Field("useShader", &BlendCameraPixelate::useShader)
        .Field("catCamera", &BlendCameraPixelate::catCamera)
        .Field("crowCamera", &BlendCameraPixelate::crowCamera)
        .Field("useDissolveShader", &BlendCameraPixelate::useDissolveShader)
        .Field("intermediateRT", &BlendCameraPixelate::intermediateRT)
        .Field("canvas", &BlendCameraPixelate::canvas)
        .Field("dsc", &BlendCameraPixelate::dsc)
        .Field("sceneSelectionManager", &BlendCameraPixelate::sceneSelectionManager);
}

}  // namespace game
