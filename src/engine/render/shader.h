#pragma once
// Shader: one linked GLSL ES 3.00 program. Compile and link failures throw std::runtime_error
// with the driver's log and the program's name. Uniform locations are looked up once and cached.

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/gl.h"

namespace engine {

class Shader {
 public:
  Shader(std::string name, std::string_view vertex, std::string_view fragment);
  ~Shader();
  Shader(const Shader&) = delete;
  Shader& operator=(const Shader&) = delete;

  void Use() const { glUseProgram(program_); }
  GLuint Program() const { return program_; }
  // -1 when the program has no such active uniform (setting it is then a no-op).
  GLint Location(const char* uniform);

  void Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
  void Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
  void Set(const char* uniform, const glm::vec2& v) { glUniform2fv(Location(uniform), 1, &v.x); }
  void Set(const char* uniform, const glm::vec3& v) { glUniform3fv(Location(uniform), 1, &v.x); }
  void Set(const char* uniform, const glm::vec4& v) { glUniform4fv(Location(uniform), 1, &v.x); }
  void Set(const char* uniform, const glm::mat3& m);
  void Set(const char* uniform, const glm::mat4& m);
  // Binds a uniform block to a binding point.
  void BindBlock(const char* block, GLuint binding);

 private:
  std::string name_;
  GLuint program_ = 0;
  std::unordered_map<std::string, GLint> locations_;
  // The first names asked for, by address (checked by content too), before the map: a frame asks
  // the same literals thousands of times.
  static constexpr std::size_t kRecent = 32;
  std::vector<std::pair<const char*, GLint>> recent_;
};

}  // namespace engine
