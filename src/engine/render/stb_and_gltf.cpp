// The one home of the stb image reader and writer and of tinygltf's implementation, for the whole
// program: nothing else defines these macros.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define TINYGLTF_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wshadow=local"
#pragma GCC diagnostic ignored "-Wpedantic"
#include <tiny_gltf.h>  // brings stb_image.h and stb_image_write.h with it
#pragma GCC diagnostic pop
