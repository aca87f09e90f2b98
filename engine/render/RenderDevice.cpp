/*
 * Owns the SDL window and its OpenGL 3.3 core context, and decides where drawing to the screen
 * ends up. Create brings up video, window and context in that order and the destructor takes them
 * down in reverse. A generation number, 0 while no context lives, lets GPU objects tell whether
 * the context they belong to still exists. Normally the screen is the window's back buffer, but a
 * hidden window may be replaced by a target of the device's own, and size queries, reading back
 * and swapping all follow that choice.
 */
#include "engine/render/RenderDevice.h"

#include "engine/log/Log.h"
#include "engine/render/detail/GlInternal.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace render_detail {

namespace {
// `gNext` only grows, so a generation is not given out twice and an object from an earlier context
// can't be mistaken for one of the current context.
std::uint64_t gLive = 0;
std::uint64_t gNext = 0;
}  // namespace

std::uint64_t LiveContext() { return gLive; }
void SetLiveContext(std::uint64_t generation) { gLive = generation; }
// Counts before returning, so the first generation is 1 and 0 stays free to mean no context.
std::uint64_t NewContextGeneration() { return ++gNext; }

// Returns 0 on failure and, when `error` is given, fills it with the stage and the driver's log.
// On success the caller owns the program. Needs a current context.
GLuint BuildProgram(const std::string& vertexSource, const std::string& fragmentSource, std::string* error) {
    auto compile = [&](GLenum type, const std::string& src) -> GLuint {
        GLuint s = glCreateShader(type);
        const char* p = src.c_str();
        glShaderSource(s, 1, &p, nullptr);
        glCompileShader(s);
        GLint ok = 0;
        glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
        if (!ok) {
            // GL cuts a longer log to fit the buffer and still terminates it.
            char log[2048];
            glGetShaderInfoLog(s, sizeof log, nullptr, log);
            if (error) *error = std::string(type == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + log;
            glDeleteShader(s);
            return 0;
        }
        return s;
    };
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource);
    if (!vs) return 0;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (!fs) {
        // The vertex shader has already compiled and would leak on this path.
        glDeleteShader(vs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it. GL frees it once the program it is attached to is
    // gone, so this is right whether or not linking succeeded.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        if (error) *error = std::string("link: ") + log;
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

namespace {
GLuint gEmptyVao = 0;
std::uint64_t gEmptyVaoContext = 0;
// The framebuffer that stands for the screen; 0 is the window's own.
GLuint gScreenFbo = 0;
}  // namespace

GLuint ScreenFramebuffer() { return gScreenFbo; }
void SetScreenFramebuffer(GLuint fbo) { gScreenFbo = fbo; }

// The core profile refuses to draw without a bound vertex array, even when a shader needs no
// vertex data. The array is made once per context; after a change of context the old name is
// simply overwritten, since it died with its context.
GLuint EmptyVao() {
    if (gEmptyVaoContext != gLive) {
        glGenVertexArrays(1, &gEmptyVao);
        gEmptyVaoContext = gLive;
    }
    return gEmptyVao;
}

}  // namespace render_detail

using namespace render_detail;

namespace {

SDL_Window* Win(void* w) { return static_cast<SDL_Window*>(w); }

// Plain windowed mode needs no flag and falls to the default.
std::uint32_t WindowFlags(WindowMode mode) {
    switch (mode) {
        case WindowMode::ExclusiveFullScreen: return SDL_WINDOW_FULLSCREEN;
        case WindowMode::FullScreenWindow: return SDL_WINDOW_FULLSCREEN_DESKTOP;
        case WindowMode::MaximizedWindow: return SDL_WINDOW_MAXIMIZED;
        default: return 0;
    }
}

}  // namespace

// Each failure undoes just the steps that had succeeded and returns null. Once the device object
// holds the window and context, its destructor does that work.
std::unique_ptr<RenderDevice> RenderDevice::Create(const RenderDeviceDef& def, std::string* error) {
    auto fail = [&](const std::string& what) -> std::unique_ptr<RenderDevice> {
        if (error) *error = what + ": " + SDL_GetError();
        return nullptr;
    };
    // The live context, screen framebuffer and empty vertex array are process-wide, so two devices
    // would overwrite each other's state.
    if (LiveContext() != 0) {
        if (error) *error = "a render device already exists";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("cannot start SDL video");
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before either exists.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Nothing draws into the window with depth or stencil, but without them the software driver
    // takes another path for the passes onto the screen, and a dissolve's picture moves by a step.
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    std::uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | WindowFlags(def.mode);
    if (def.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (def.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // SDL does not get a zero or negative size: each side is raised to at least 1.
    SDL_Window* window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(1, def.width), std::max(1, def.height), flags);
    if (!window) {
        // The message is built before the clean-up, because further SDL calls could replace the
        // error text.
        auto r = fail("cannot create a window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return r;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(window);
    if (!ctx) {
        auto r = fail("cannot create an OpenGL 3.3 core context");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return r;
    }
    std::unique_ptr<RenderDevice> d(new RenderDevice());
    d->window_ = window;
    d->context_ = ctx;
    d->mode_ = def.mode;
    // The context counts as live from here on, before the shader library is created.
    SetLiveContext(NewContextGeneration());
    d->SetVsync(def.vsync);
    d->shaders_ = std::make_unique<ShaderLibrary>(def.shaderFolder);
    glEnable(GL_BLEND);
    // Colour uses ordinary alpha blending, while alpha has its own source factor of one so that
    // coverage builds up: 0.5 drawn over 0.5 gives 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    GLint texture = 0, renderbuffer = 0, viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    // A target must fit the texture, renderbuffer and viewport limits at once, so the smallest
    // counts on each axis. With 16384, 16384 and a viewport width of 8192, the widest is 8192.
    d->maxTarget_ = {std::min({texture, renderbuffer, viewport[0]}), std::min({texture, renderbuffer, viewport[1]}), 0};
    // Filled for hidden windows only. SetResolution takes a width above 0 here as the sign that
    // the window is hidden.
    if (def.hidden) SDL_GL_GetDrawableSize(window, &d->surface_.width, &d->surface_.height);
    Log::Debug(Channel::Render, "render device: {0}", d->GlDescription());
    return d;
}

RenderDevice::~RenderDevice() {
    // GPU objects still held elsewhere see the context as gone and skip their GL deletes.
    textures_.Clear();
    // The device's own GPU objects go while the context is still current and marked live, so their
    // GL deletes can run. Only then is the generation cleared and the context destroyed.
    shaders_.reset();
    screen_.reset();
    SetScreenFramebuffer(0);
    SetLiveContext(0);
    if (cursor_) SDL_FreeCursor(static_cast<SDL_Cursor*>(cursor_));
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(Win(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// In pixels, which on a high-DPI display can be more than the window units WindowSize gives. The
// device's own target, when there is one, stands in for the window.
int RenderDevice::ScreenWidth() const {
    if (screen_) return screen_->Width();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(Win(window_), &w, &h);
    return w;
}

int RenderDevice::ScreenHeight() const {
    if (screen_) return screen_->Height();
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(Win(window_), &w, &h);
    return h;
}

Vec2 RenderDevice::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(Win(window_), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// `vsync_` keeps what was asked for, even if the driver refuses. Interval -1 is adaptive: a late
// frame is shown at once and does not wait for the next refresh.
void RenderDevice::SetVsync(bool on) {
    vsync_ = on;
    // Adaptive first where the driver has it; a refusal is not an error.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void RenderDevice::Swap() {
    // With its own target there is nothing to present, so the commands are only pushed on to the
    // driver.
    if (screen_) glFlush();
    else SDL_GL_SwapWindow(Win(window_));
}

// glGetString may return null, which is shown as "?".
std::string RenderDevice::GlDescription() const {
    auto str = [](GLenum e) {
        const GLubyte* s = glGetString(e);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
    };
    return "OpenGL " + str(GL_VERSION) + " | " + str(GL_RENDERER);
}

// Call it after drawing and before Swap, since the back buffer's contents are undefined once
// swapped. GL delivers the bottom row first, the same order Image uses. The screen stays bound as
// the read framebuffer afterwards.
Image RenderDevice::ReadFrame() const {
    Image img(ScreenWidth(), ScreenHeight());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, ScreenFramebuffer());
    // GL_BACK exists only on the window's framebuffer; a framebuffer object would reject it.
    if (!screen_) glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, img.Width(), img.Height(), GL_RGBA, GL_UNSIGNED_BYTE, img.Data());
    return img;
}

bool RenderDevice::CaptureFrame(const std::string& pngPath) const { return ReadFrame().SavePng(pngPath); }

void RenderDevice::SetPointerVisible(bool visible) {
    pointerVisible_ = visible;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

namespace {

// SDL wants the top row first; our images are bottom row first.
SDL_Surface* SurfaceFromPng(const std::string& pngPath, const char* what) {
    // The caller must free the returned surface. Null means the failure has already been logged
    // under the label `what`.
    Image img;
    std::string error;
    if (!Image::LoadPng(pngPath, img, &error)) {
        Log::Error("{0}: {1}", what, error);
        return nullptr;
    }
    // RGBA32 means the bytes R, G, B, A in memory order on any endianness, which is what lets
    // whole rows be copied.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, img.Width(), img.Height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("{0}: {1}", what, SDL_GetError());
        return nullptr;
    }
    const std::size_t row = static_cast<std::size_t>(img.Width()) * 4;
    // For a height of 3, surface rows 0, 1, 2 take image rows 2, 1, 0. Destination rows step by
    // `pitch`, which SDL may pad beyond the `row` bytes copied.
    for (int y = 0; y < img.Height(); ++y)
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::size_t>(y) * surface->pitch,
                    img.Data() + (img.Height() - 1 - y) * row, row);
    return surface;
}

}  // namespace

// False means the picture could not be loaded. The hot spot is in pixels from the top left, with
// fractions cut off.
bool RenderDevice::SetPointerImage(const std::string& pngPath, Vec2 hotSpot) {
    SDL_Surface* surface = SurfaceFromPng(pngPath, "pointer image");
    if (!surface) return false;
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, static_cast<int>(hotSpot.x), static_cast<int>(hotSpot.y));
    SDL_FreeSurface(surface);
    if (!cursor) {
        // The offscreen driver has no cursors; the request is remembered as done.
        Log::Debug(Channel::Render, "pointer image not supported here: {0}", SDL_GetError());
        return true;
    }
    // The new cursor becomes active before the old one is freed, so the cursor in use is not the
    // one destroyed.
    SDL_SetCursor(cursor);
    if (cursor_) SDL_FreeCursor(static_cast<SDL_Cursor*>(cursor_));
    cursor_ = cursor;
    return true;
}

bool RenderDevice::SetWindowIcon(const std::string& pngPath) {
    SDL_Surface* surface = SurfaceFromPng(pngPath, "window icon");
    if (!surface) return false;
    SDL_SetWindowIcon(Win(window_), surface);  // SDL keeps its own copy
    SDL_FreeSurface(surface);
    return true;
}

// The same order as above: switch first, free second. The default cursor belongs to SDL and is not
// stored in `cursor_`, so it is not freed later.
void RenderDevice::ResetPointerImage() {
    SDL_SetCursor(SDL_GetDefaultCursor());
    if (cursor_) SDL_FreeCursor(static_cast<SDL_Cursor*>(cursor_));
    cursor_ = nullptr;
}

// `mode_` is updated only at the end, so after a refusal it still names the earlier mode.
// `refreshRate` matters only for exclusive full screen.
bool RenderDevice::SetResolution(int width, int height, WindowMode mode, int refreshRate) {
    // A driver limit of 0 or less counts as unknown and is not checked.
    if (width <= 0 || height <= 0 || (maxTarget_.width > 0 && width > maxTarget_.width) ||
        (maxTarget_.height > 0 && height > maxTarget_.height)) {
        Log::Error("resolution {0}x{1} refused (the driver draws at most {2}x{3})", width, height, maxTarget_.width,
                   maxTarget_.height);
        return false;
    }
    SDL_Window* w = Win(window_);
    if (surface_.width > 0) {
        // A hidden window shows nothing: its mode is only recorded. Its surface keeps the size it
        // was made with, so any other size is drawn into a target of the device's own; the
        // surface itself serves while the sizes agree, so that headless pictures stay exactly
        // those the window gives (the dissolve's noise reads interpolated coordinates, which a
        // target rounds a hair differently).
        SDL_SetWindowSize(w, width, height);
        if (width == surface_.width && height == surface_.height) screen_.reset();
        else if (screen_) screen_->Resize(width, height);
        else screen_ = std::make_unique<RenderTarget>(width, height);
        // Set again after each change, so that drawing to the screen goes to the current target,
        // or back to the window (0) once the target is dropped.
        SetScreenFramebuffer(screen_ ? screen_->Framebuffer() : 0);
    } else {
        // Full screen is left first, because SDL does not apply a new window size while the window
        // fills the display.
        SDL_SetWindowFullscreen(w, 0);
        if (mode == WindowMode::ExclusiveFullScreen) {
            // The unknown pixel format leaves that choice to SDL, as does a refresh rate of 0.
            SDL_DisplayMode want{SDL_PIXELFORMAT_UNKNOWN, width, height, refreshRate, nullptr}, got{};
            // SDL reports an error as a negative index, which becomes display 0.
            int display = std::max(0, SDL_GetWindowDisplayIndex(w));
            // Without a fitting mode the window's display mode stays as it was, and full screen is
            // still attempted.
            if (SDL_GetClosestDisplayMode(display, &want, &got)) SDL_SetWindowDisplayMode(w, &got);
            SDL_SetWindowSize(w, width, height);
            if (SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN) != 0) {
                Log::Error("full screen refused: {0}", SDL_GetError());
                return false;
            }
        } else if (mode == WindowMode::FullScreenWindow) {
            // Desktop full screen covers the display at the desktop's own resolution, whatever
            // size is requested here.
            SDL_SetWindowSize(w, width, height);
            if (SDL_SetWindowFullscreen(w, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
                Log::Error("full-screen window refused: {0}", SDL_GetError());
                return false;
            }
        } else {
            // A maximized window is restored first so that the new size can take hold; maximizing
            // comes last for the same reason.
            SDL_RestoreWindow(w);
            SDL_SetWindowSize(w, width, height);
            // Grown from its old corner, a larger window would run off the screen's edge.
            if (mode == WindowMode::Windowed) SDL_SetWindowPosition(w, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            if (mode == WindowMode::MaximizedWindow) SDL_MaximizeWindow(w);
        }
    }
    mode_ = mode;
    return true;
}

DisplayMode RenderDevice::DesktopMode() const {
    SDL_DisplayMode m{};
    int display = std::max(0, SDL_GetWindowDisplayIndex(Win(window_)));
    // If SDL can't tell, 1920x1080 at 60 Hz is assumed, which also gives ModeList a usable upper
    // limit.
    if (SDL_GetDesktopDisplayMode(display, &m) != 0) return {1920, 1080, 60};
    return {m.w, m.h, m.refresh_rate};
}

// Modes that can't be read are left out. If the count fails it is negative, the loop does not run,
// and ModeList starts from an empty list.
std::vector<DisplayMode> RenderDevice::DisplayModes() const {
    std::vector<DisplayMode> modes;
    int display = std::max(0, SDL_GetWindowDisplayIndex(Win(window_)));
    int n = SDL_GetNumDisplayModes(display);
    for (int i = 0; i < n; ++i) {
        SDL_DisplayMode m{};
        if (SDL_GetDisplayMode(display, i, &m) == 0) modes.push_back({m.w, m.h, m.refresh_rate});
    }
    return ModeList(std::move(modes), DesktopMode());
}

// Two or more modes are taken as a real list and only sorted and freed of duplicates. With fewer,
// stock sizes are added. It depends only on its arguments, not on a display.
std::vector<DisplayMode> RenderDevice::ModeList(std::vector<DisplayMode> modes, DisplayMode desk) {
    if (modes.size() < 2) {
        // A virtual display reports only itself; offer the usual 16:9 and 4:3 sizes up to it.
        int hz = desk.refreshRate > 0 ? desk.refreshRate : 60;
        const DisplayMode stock[] = {{3840, 2160, hz}, {2560, 1440, hz}, {1920, 1080, hz}, {1600, 900, hz},
                                     {1366, 768, hz},  {1280, 720, hz},  {1024, 768, hz},  {800, 600, hz}};
        // A copy, because `modes` grows in the loop and the test must see only what the display
        // reported.
        const std::vector<DisplayMode> real = modes;
        for (auto m : stock) {
            // A size the display reports is listed as the display gives it (a virtual display's own
            // mode may say 0 Hz): a stock copy of it at 60 Hz would be a mode that is not there.
            bool reported = std::any_of(real.begin(), real.end(),
                                        [&](const DisplayMode& r) { return r.width == m.width && r.height == m.height; });
            // The limit is never below 1920x1080. A 1024x768 desktop is still offered 1920x1080,
            // and a 2560x1440 one gets sizes up to its own but not 3840x2160.
            if (!reported && m.width <= std::max(desk.width, 1920) && m.height <= std::max(desk.height, 1080))
                modes.push_back(m);
        }
    }
    // Largest first, by width, then height, then refresh rate. The order also matters below:
    // std::unique drops only neighbouring duplicates, and sorting is what brings equal modes
    // together.
    std::sort(modes.begin(), modes.end(), [](const DisplayMode& a, const DisplayMode& b) {
        if (a.width != b.width) return a.width > b.width;
        if (a.height != b.height) return a.height > b.height;
        return a.refreshRate > b.refreshRate;
    });
    modes.erase(std::unique(modes.begin(), modes.end()), modes.end());
    return modes;
}

}  // namespace engine
