/*
 * Copies an indexed triangle mesh into GL buffers and draws all or part of it. Upload fills one
 * vertex array and two buffers and sets count_ last; both draw methods check count_ before any GL
 * call, so an empty or moved-from mesh draws nothing. The object owns its GL names, and Release,
 * run by the destructor, Upload and move assignment, needs their context current whenever there
 * are names to delete.
 */
#include "client/GpuMesh.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace zorvic::client {

GpuMesh& GpuMesh::operator=(GpuMesh&& other) noexcept {
    if (this != &other) {
        // The old names must go before they are overwritten. The zeroes left in other keep its
        // destructor from deleting the buffers taken over here.
        Release();
        vao_ = std::exchange(other.vao_, 0);
        vbo_ = std::exchange(other.vbo_, 0);
        ibo_ = std::exchange(other.ibo_, 0);
        count_ = std::exchange(other.count_, 0);
    }
    return *this;
}

void GpuMesh::Upload(const MeshData& mesh) {
    Release();
    if (mesh.Empty()) return;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be made while vao_ is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)), mesh.indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    count_ = static_cast<GLsizei>(mesh.indices.size());
}

void GpuMesh::Draw() const {
    if (count_ == 0) return;
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

void GpuMesh::DrawRange(std::uint32_t firstIndex, std::uint32_t count) const {
    // The sum is taken in 64 bits: in 32, firstIndex 4294967295 with count 1 would wrap to 0 and
    // pass.
    if (count == 0 || firstIndex + static_cast<std::uint64_t>(count) > static_cast<std::uint64_t>(count_))
        return;
    glBindVertexArray(vao_);
    // GL takes the start as a byte offset, so index 6 becomes 24.
    glDrawElements(
        GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
        reinterpret_cast<const void*>(static_cast<std::uintptr_t>(firstIndex) * sizeof(std::uint32_t)));
}

void GpuMesh::Release() {
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    vao_ = vbo_ = ibo_ = 0;
    count_ = 0;
}

}  // namespace zorvic::client
