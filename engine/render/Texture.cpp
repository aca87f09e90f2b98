/*
 * Turns RGBA pixels into GL textures, packing grey pictures into fewer channels, and shares loaded
 * ones by path. Creation ends in Make, which stamps the texture with the live context's
 * generation; later GL calls are made only while that generation is still live. A packed texture
 * goes back to RGBA through Unpack when it is rewritten or resized, and its coverage is dropped at
 * the same time because it described the old picture.
 */
#include "engine/render/Texture.h"

#include "engine/log/Log.h"
#include "engine/render/detail/GlInternal.h"

namespace engine {

using namespace render_detail;

namespace {

GLenum FormatOf(int channels) { return channels == 1 ? GL_RED : channels == 2 ? GL_RG : GL_RGBA; }

}  // namespace

// `texels` is read as width * height * channels bytes without row padding. Null leaves the
// contents undefined.
std::shared_ptr<Texture> Texture::Make(int width, int height, int channels, const std::uint8_t* texels, TextureFilter filter) {
    if (LiveContext() == 0 || width <= 0 || height <= 0) return nullptr;
    std::shared_ptr<Texture> t(new Texture());
    t->context_ = LiveContext();
    t->width_ = width;
    t->height_ = height;
    t->channels_ = channels;
    glGenTextures(1, &t->handle_);
    glBindTexture(GL_TEXTURE_2D, t->handle_);
    // GL assumes rows padded to 4 bytes by default: a one-channel row 5 texels wide would be
    // stepped by 8 bytes and the picture would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLint internal = channels == 1 ? GL_R8 : channels == 2 ? GL_RG8 : GL_RGBA8;
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, FormatOf(channels), GL_UNSIGNED_BYTE, texels);
    if (channels != 4) {
        // Unswizzled, a one-channel texel g samples as (g, 0, 0, 1). This makes it (g, g, g, 1),
        // and a two-channel texel (g, a) becomes (g, g, g, a).
        const GLint swizzle[4] = {GL_RED, GL_RED, GL_RED, channels == 2 ? GL_GREEN : GL_ONE};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Needed for a usable texture: GL's default minifying filter expects mipmaps, and only level 0
    // exists. It relies on context_ being set above.
    t->SetFilter(filter);
    return t;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, const std::uint8_t* rgba, TextureFilter filter) {
    return Make(width, height, 4, rgba, filter);
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image, TextureFilter filter) {
    return FromImage(image, CoverageOf(image), filter);
}

// The coverage must belong to this very image, since it picks the storage: `grey` keeps just the
// red byte of each pixel, and `opaque` drops alpha as well.
std::shared_ptr<Texture> Texture::FromImage(const Image& image, const ImageCoverage& coverage, TextureFilter filter) {
    if (!coverage.grey || image.Empty()) {
        auto t = Create(image.Width(), image.Height(), image.Data(), filter);
        if (t) t->coverage_ = coverage;
        return t;
    }
    // A grey picture (masks, wipes, noise) in a quarter or half of the bytes. Each channel is
    // filtered on its own, so what a shader reads is the same as from the RGBA texels.
    const int channels = coverage.opaque ? 1 : 2;
    const std::size_t texels = static_cast<std::size_t>(image.Width()) * image.Height();
    std::vector<std::uint8_t> packed(texels * channels);
    const std::uint8_t* src = image.Data();
    for (std::size_t i = 0; i < texels; ++i) {
        // Pixel (90, 90, 90, 128) packs to 90, 128; in an opaque picture (90, 90, 90, 255) packs
        // to 90 alone.
        packed[i * channels] = src[i * 4];
        if (channels == 2) packed[i * 2 + 1] = src[i * 4 + 3];
    }
    auto t = Make(image.Width(), image.Height(), channels, packed.data(), filter);
    if (t) t->coverage_ = coverage;
    return t;
}

std::shared_ptr<Texture> Texture::LoadPng(const std::string& path, std::string* error) {
    Image img;
    if (!Image::LoadPng(path, img, error)) return nullptr;
    auto t = FromImage(img);
    if (!t && error) *error = "no GL context for texture " + path;
    return t;
}

Texture::~Texture() {
    // GL names are reused, so after a context change the same number could belong to another
    // texture, which this would delete.
    if (handle_ && CanDelete(context_)) glDeleteTextures(1, &handle_);
}

bool Texture::IsValid() const { return CanDelete(context_); }

// Callers check the context and set width_ and height_ first. Storage is reallocated under the
// same name, so handles held elsewhere stay good; without the identity swizzle red would still
// fill every colour channel.
void Texture::Unpack(const std::uint8_t* rgba) {
    static const GLint kIdentity[4] = {GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
    channels_ = 4;
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, kIdentity);
}

void Texture::Upload(const std::uint8_t* rgba) {
    if (!CanDelete(context_)) return;
    coverage_.reset();
    // Storage that is already RGBA is overwritten in place below; packed storage has the wrong
    // format for that and must be reallocated.
    if (channels_ != 4) return Unpack(rgba);
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void Texture::Resize(int width, int height) {
    if (!CanDelete(context_) || width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    coverage_.reset();
    Unpack(nullptr);
}

void Texture::SetFilter(TextureFilter filter) {
    if (!CanDelete(context_)) return;
    GLint f = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, f);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, f);
}

void Texture::SetWrap(TextureWrap wrap) {
    if (!CanDelete(context_)) return;
    // Repeat only hides the coverage from Coverage(); going back to Clamp shows it again.
    wrap_ = wrap;
    GLint w = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, handle_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, w);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, w);
}

// With the context gone, the result still has the texture's size but receives no texels.
Image Texture::Read() const {
    Image img(width_, height_);
    if (!CanDelete(context_)) return img;
    glBindTexture(GL_TEXTURE_2D, handle_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    if (channels_ == 4) {
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.Data());
        return img;
    }
    // Reading back ignores the swizzle: the grey is spread again here.
    const std::size_t texels = static_cast<std::size_t>(width_) * height_;
    std::vector<std::uint8_t> packed(texels * channels_);
    glGetTexImage(GL_TEXTURE_2D, 0, FormatOf(channels_), GL_UNSIGNED_BYTE, packed.data());
    std::uint8_t* out = img.Data();
    for (std::size_t i = 0; i < texels; ++i) {
        // The reverse of the packing in FromImage: 90, 128 becomes (90, 90, 90, 128), and a lone
        // 90 becomes (90, 90, 90, 255).
        out[i * 4] = out[i * 4 + 1] = out[i * 4 + 2] = packed[i * channels_];
        out[i * 4 + 3] = channels_ == 2 ? packed[i * 2 + 1] : 255;
    }
    return img;
}

std::shared_ptr<Texture> TextureCache::Get(const std::string& path) {
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    std::string error;
    auto t = Texture::LoadPng(path, &error);
    if (!t) {
        Log::Error("{0}", error);
        t = White();
    }
    // A failed path is stored with the white texture, so later calls neither read the file nor log
    // again.
    byPath_[path] = t;
    return t;
}

const std::shared_ptr<Texture>& TextureCache::White() {
    if (!white_) {
        const std::uint8_t px[4] = {255, 255, 255, 255};
        white_ = Texture::Create(1, 1, px, TextureFilter::Point);
    }
    return white_;
}

std::vector<std::string> TextureCache::Paths() const {
    std::vector<std::string> out;
    out.reserve(byPath_.size());
    for (auto& [path, t] : byPath_) out.push_back(path);
    return out;
}

// A use count of 1 means the map holds the last reference. Failed paths share white_, so their
// count is at least 2 and they survive until Clear. Sizes are summed before the entry goes.
std::size_t TextureCache::EvictUnused(const std::set<std::string>& keep) {
    std::size_t bytes = 0;
    std::erase_if(byPath_, [&](auto& entry) {
        auto& [path, t] = entry;
        if (!t || t.use_count() > 1 || keep.count(path)) return false;
        bytes += t->Bytes();
        return true;
    });
    return bytes;
}

void TextureCache::Clear() {
    byPath_.clear();
    white_.reset();
}

}  // namespace engine
