#pragma once
// One hidden window and GL context for a whole test suite, plus small helpers to make
// textures and read pixels. Output pictures go to the build tree (render_out/).

#include "engine/log/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Texture.h"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine::test {

class RenderFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::string error;
        device_ = RenderDevice::Create({.width = 640, .height = 360, .hidden = true, .vsync = false}, &error);
        if (!device_) setupError_ = error;
    }
    static void TearDownTestSuite() { device_.reset(); }
    void SetUp() override {
        ASSERT_TRUE(device_) << setupError_;
        Log::ClearRecord();
    }

    void TearDown() override {
        // Any GL error left behind is a fault of the code under test (a wrong uniform type,
        // a bad enum), even when the picture happened to come out right.
        if (!device_) return;
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    RenderDevice& Device() { return *device_; }

    static std::shared_ptr<Texture> Solid(int w, int h, Rgba8 c) {
        Image img(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) img.Set(x, y, c);
        return Texture::FromImage(img);
    }

    static std::string OutDir() {
        // Beside the test executable, i.e. inside the build tree.
        auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "render_out";
        std::filesystem::create_directories(dir);
        return dir.string();
    }

    static void ExpectNear(Rgba8 got, Rgba8 want, int tolerance, const std::string& what) {
        EXPECT_LE(ColorDistance(got, want), tolerance)
            << what << ": got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a)
            << ") want (" << int(want.r) << "," << int(want.g) << "," << int(want.b) << "," << int(want.a) << ")";
    }

    static inline std::unique_ptr<RenderDevice> device_;
    static inline std::string setupError_;
};

}  // namespace engine::test
