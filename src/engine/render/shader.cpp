/*
 * Compiles a vertex and a fragment source into one program, then serves uniform writes by name
 * through cached locations. The Set overloads write to whichever program is current in GL, while
 * the location comes from this object's program, so Use() has to come before Set. BindBlock passes
 * the program itself and needs no Use().
 */
#include "engine/render/shader.h"

#include <cstring>

#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"

namespace engine {
namespace {

std::string InfoLog(GLuint object, bool program) {
  GLint length = 0;
  program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
          : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::string text(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  program ? glGetProgramInfoLog(object, length, nullptr, text.data())
          : glGetShaderInfoLog(object, length, nullptr, text.data());
  return text;
}

GLuint Compile(const std::string& name, GLenum stage, std::string_view source) {
  GLuint shader = glCreateShader(stage);
  const char* text = source.data();
  const GLint length = static_cast<GLint>(source.size());
  // The length goes along because a string_view need not end in a zero byte.
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw std::runtime_error(fmt::format("shader {} ({}) does not compile: {}", name,
                                         stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
  }
  return shader;
}

}  // namespace

Shader::Shader(std::string name, std::string_view vertex, std::string_view fragment)
    : name_(std::move(name)) {
  GLuint vs = Compile(name_, GL_VERTEX_SHADER, vertex);
  GLuint fs = 0;
  // The destructor does not run when a constructor throws, so the vertex shader has to be freed
  // here if the fragment one fails.
  try {
    fs = Compile(name_, GL_FRAGMENT_SHADER, fragment);
  } catch (...) {
    glDeleteShader(vs);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here; they go when the program does.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    std::string log = InfoLog(program_, true);
    glDeleteProgram(program_);
    throw std::runtime_error(fmt::format("shader {} does not link: {}", name_, log));
  }
}

Shader::~Shader() { glDeleteProgram(program_); }

GLint Shader::Location(const char* uniform) {
  for (const auto& [name, location] : recent_)
    if (name == uniform && std::strcmp(name, uniform) == 0) return location;
  auto it = locations_.find(uniform);
  // A name without a location is cached as -1 too, so GL is not asked again for it.
  if (it == locations_.end()) it = locations_.emplace(uniform, glGetUniformLocation(program_, uniform)).first;
  if (recent_.size() < kRecent) recent_.push_back({uniform, it->second});
  return it->second;
}

void Shader::Set(const char* uniform, const glm::mat3& m) {
  glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}
void Shader::Set(const char* uniform, const glm::mat4& m) {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(m));
}

void Shader::BindBlock(const char* block, GLuint binding) {
  const GLuint index = glGetUniformBlockIndex(program_, block);
  // An absent or optimised-out block has no index; binding it would raise a GL error.
  if (index != GL_INVALID_INDEX) glUniformBlockBinding(program_, index, binding);
}

namespace gl {
std::uint64_t& CurrentContext() {
  static std::uint64_t serial = 0;
  return serial;
}

void CheckErrors(std::string_view where) {
  static std::set<std::pair<std::string, GLenum>> reported;
  // GL can hold several error flags and each glGetError call clears one, so the loop drains them.
  // A pair of place and code is logged once per process.
  for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
    if (reported.emplace(std::string(where), error).second)
      log::Error("GL error 0x{:x} in {}", static_cast<unsigned>(error), where);
}
}  // namespace gl

}  // namespace engine
