# Writes the bytes of INPUT as the C++ source OUTPUT that defines pictures::bannerJpeg().
# Run with cmake -DINPUT=... -DOUTPUT=... -P EmbedBanner.cmake.
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
if(digits EQUAL 0)
    message(FATAL_ERROR "${INPUT} is empty")
endif()
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
# Sixteen bytes to a line.
string(REPEAT "0x..," 16 line)
string(REGEX REPLACE "(${line})" "\\1\n    " bytes "${bytes}")
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.new" "// Generated at build time from ${name}.
#include \"pictures/Banner.h\"

namespace pictures {

namespace {

constexpr unsigned char kBytes[] = {
    ${bytes}
};

}  // namespace

std::span<const unsigned char> bannerJpeg() { return kBytes; }

}  // namespace pictures
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
