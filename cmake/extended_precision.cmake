# Which type carries the models' run values (see models/extended.h), and the
# Boost headers its software variant needs.

include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#include <cfloat>
static_assert(LDBL_MANT_DIG == 64, "long double is not the 80-bit extended format");
int main() { return 0; }
]] ORBIVAST_LONG_DOUBLE_IS_EXTENDED)

# orbivast_boost_headers: Boost.Multiprecision is headers only.
add_library(orbivast_boost_headers INTERFACE)
if(CMAKE_CROSSCOMPILING)
    # The build machine's Boost headers serve any processor, but a cross
    # compiler must not search its /usr/include, whose C library headers are
    # for this machine; it sees them through a directory holding only Boost.
    find_path(ORBIVAST_BOOST_INCLUDE_DIR boost/multiprecision/cpp_bin_float.hpp
              PATHS /usr/include /usr/local/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    set(boost_only_dir ${CMAKE_BINARY_DIR}/boost-only)
    file(MAKE_DIRECTORY ${boost_only_dir})
    file(CREATE_LINK ${ORBIVAST_BOOST_INCLUDE_DIR}/boost ${boost_only_dir}/boost SYMBOLIC)
    target_include_directories(orbivast_boost_headers SYSTEM INTERFACE ${boost_only_dir})
else()
    find_package(Boost 1.71 REQUIRED)
    target_link_libraries(orbivast_boost_headers INTERFACE Boost::headers)
endif()
