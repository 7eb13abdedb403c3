/*
 * Compiles one shader program and draws meshes of textured quads with it, on the window or into a
 * texture that is read back. The constructor leaves the program, both buffers and the blend mode
 * set in the GL context, and `Paint` relies on that: it extends the index buffer if needed,
 * uploads the vertices and issues the batches in order. `PaintToBitmap` puts a `RenderTexture` in
 * the window's place around the same `Paint`. Colours are premultiplied by alpha when they reach
 * the blending.
 */
#include "Platform/Host/MeshPainter.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Platform {
namespace {

// Positions are in pixels from the bottom left corner, so (0, 0) becomes (-1, -1) in clip space.
// Bytes arrive as 0 to 1, and the saturation is rescaled so that byte 128 means exactly 1, leaving
// room up to almost 2. An edge width of 0 marks an ordinary picture and becomes a sharpness of 0,
// without a division.
constexpr const char* VertexShader = R"(#version 300 es
uniform vec2 targetSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inColor;
layout(location = 3) in vec4 inOverlay;
layout(location = 4) in vec3 inEffects;
layout(location = 5) in vec2 inEdge;
out vec2 uv, grain;
out vec4 color;
flat out vec4 overlay;
flat out vec3 effects;
flat out vec2 edge;

void main() {
    gl_Position = vec4(position / targetSize * 2.0 - 1.0, 0.0, 1.0);
    uv = inUv;
    grain = position / targetSize.y * 45.0;
    color = inColor;
    overlay = inOverlay;
    effects = vec3(inEffects.x * 255.0 / 128.0, inEffects.y, 1.0 - inEffects.z);
    edge = vec2(inEdge.x, inEdge.y > 0.0 ? 1.0 / inEdge.y : 0.0);
})";

// The texel is taken as premultiplied, hence the clamp to its alpha after a saturation above 1.
// The noise is at most 0.9, so a fade of 0 keeps every pixel, and a fade of 1 gives at most (0.9 -
// 1) * 10 + 1 = 0 and removes them all. When `effects.z` is 0 the alpha written is 0, so the
// colour is added to what is behind.
constexpr const char* FragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv, grain;
in vec4 color;
flat in vec4 overlay;
flat in vec3 effects;  // saturation, fade, how much it covers what is behind
flat in vec2 edge;     // of a distance field: its level, its sharpness
out vec4 result;

vec2 zigzag(vec2 p) { return abs(fract(p) * 2.0 - 1.0); }

void main() {
    vec4 texel = texture(picture, uv);
    if (edge.y > 0.0) texel = vec4(clamp((texel.a - edge.x) * edge.y + 0.5, 0.0, 1.0));
    float grey = dot(texel.rgb, vec3(0.3, 0.59, 0.11));
    vec3 rgb = clamp(mix(vec3(grey), texel.rgb, effects.x), 0.0, texel.a) * color.rgb;
    rgb = mix(rgb, overlay.rgb * texel.a, overlay.a);
    float noise = dot(zigzag(grain + zigzag(grain.yx * vec2(0.37, 0.29))), vec2(0.45));
    float kept = clamp((noise - effects.y) * 10.0 + 1.0, 0.0, 1.0);
    result = vec4(rgb, texel.a * effects.z) * (color.a * kept);
})";

GLuint LinkProgram() {
    const GLuint program = glCreateProgram();
    std::array<char, 1024> log{};
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, VertexShader}, {GL_FRAGMENT_SHADER, FragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        // Keeps the first message only. A shader that failed to compile makes the linking fail, so
        // the status is tested once, after both.
        if (log[0] == 0) glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error(fmt::format("The graphics driver refused the shader: {}", log.data()));
    return program;
}

const void* BufferOffset(size_t bytes) { return std::bit_cast<const void*>(bytes); }

void DescribeVertex() {
    GLuint location = 0;
    // Locations count up from 0 and must follow the shader's `layout` numbers. Whatever is not a
    // float is normalised, so a byte of 255 reads as 1.
    const auto next = [&](GLint count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
    };
    next(2, GL_FLOAT, offsetof(Vertex, position));
    next(2, GL_FLOAT, offsetof(Vertex, uv));
    next(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    next(4, GL_UNSIGNED_BYTE, offsetof(Vertex, overlay));
    // Four bytes are described from `saturation` on, of which the shader's vec3 takes the first
    // three.
    next(4, GL_UNSIGNED_BYTE, offsetof(Vertex, saturation));
    next(2, GL_UNSIGNED_SHORT, offsetof(Vertex, edge));
}

/// Takes the window's place as what is drawn into, for as long as it lives.
class RenderTexture {
public:
    RenderTexture(int width, int height) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    ~RenderTexture() {
        // Deleting the bound framebuffer makes GL fall back to the default one, which gives the
        // window its place back.
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    }

private:
    GLuint texture = 0, framebuffer = 0;
};

}  // namespace

MeshPainter::MeshPainter() {
    const GLuint program = LinkProgram();
    glUseProgram(program);
    targetSizeUniform = glGetUniformLocation(program, "targetSize");
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    // Bound before `DescribeVertex`, since an attribute pointer remembers the array buffer bound
    // at the time of the call.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeVertex();
    glEnable(GL_BLEND);
    // The source factor is one because the shader has already multiplied the colour by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void MeshPainter::ReserveIndices(size_t quads) {
    if (quads <= indexedQuads) return;
    // Rounded up to a power of two so that slowly growing meshes seldom rebuild the buffer: 5
    // quads reserve 8, or 48 indices. The content depends only on the count, so a smaller mesh
    // uses the same buffer.
    indexedQuads = std::bit_ceil(quads);
    std::vector<GLuint> indices;
    for (GLuint first = 0; first < indexedQuads * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLuint)}, indices.data(),
                 GL_STATIC_DRAW);
}

void MeshPainter::Paint(const Mesh& mesh, Vec2Int corner) {
    const Vec2Int size(mesh.targetSize);
    // Clearing obeys the scissor, not the viewport: it is off while the whole target turns black,
    // then on so that the background fills only the frame's rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
    glViewport(corner.x, corner.y, size.x, size.y);
    glUniform2f(targetSizeUniform, mesh.targetSize.x, mesh.targetSize.y);
    glClearColor(mesh.background.r, mesh.background.g, mesh.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ReserveIndices(mesh.vertices.size() / 4);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(mesh.vertices) * GLsizeiptr{sizeof(Vertex)}, mesh.vertices.data(),
                 GL_STREAM_DRAW);
    for (const Mesh::Batch& batch : mesh.batches) {
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        // Six indices of four bytes make a quad, so a batch from quad 10 starts at byte 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quads * 6), GL_UNSIGNED_INT,
                       BufferOffset(sizeof(GLuint) * 6 * batch.firstQuad));
    }
}

Bitmap MeshPainter::PaintToBitmap(const Mesh& mesh) {
    const Vec2Int size(mesh.targetSize);
    // Must outlive `glReadPixels`, which reads from the framebuffer bound here.
    const RenderTexture target(size.x, size.y);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("Cannot draw into a texture of {}x{}", size.x, size.y));
    Paint(mesh, {0, 0});
    Bitmap bitmap(size.x, size.y);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL's first row is the bottom one, the bitmap's is the top. Of 5 rows, 0 and 4 and then 1 and
    // 3 change places, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y)
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
    return bitmap;
}

}  // namespace Platform
