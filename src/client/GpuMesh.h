// GpuMesh: a MeshData uploaded once into a vertex array (GL 3.3 core / GLES 3).
#pragma once

#include <epoxy/gl.h>

#include "client/MeshData.h"

namespace zorvic::client {

class GpuMesh {
public:
    GpuMesh() = default;
    explicit GpuMesh(const MeshData& mesh) { Upload(mesh); }
    ~GpuMesh() { Release(); }
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    GpuMesh(GpuMesh&& other) noexcept { *this = std::move(other); }
    GpuMesh& operator=(GpuMesh&& other) noexcept;

    void Upload(const MeshData& mesh);
    void Draw() const;
    // Only `count` indices from `firstIndex` on.
    void DrawRange(std::uint32_t firstIndex, std::uint32_t count) const;
    bool Empty() const { return count_ == 0; }

private:
    void Release();

    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLsizei count_ = 0;
};

}  // namespace zorvic::client
