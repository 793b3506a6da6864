// stb_image's code: Debian's libstb holds it for the desktop; the page compiles it in.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#include <stb/stb_image.h>
