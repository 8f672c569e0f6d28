# The hardening Debian's dpkg-buildflags asks of a package (with bindnow), in every build that can take
# it, so the package, the portable folder and the tests all run the same hardened programs: stack
# protector, full RELRO with immediate binding and position-independent executables everywhere, and
# fortified C library calls where the compiler optimises (they need it). The Windows port (no ELF)
# sets its own.
option(WYRDLING_HARDENING "Build with Debian's hardening flags" ON)
if(NOT WYRDLING_HARDENING)
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

if(NOT WIN32)
  set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
  # The sanitizers intercept the plain calls; fortified ones would slip past them.
  if(NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    add_compile_options($<${optimised}:-U_FORTIFY_SOURCE> $<${optimised}:-D_FORTIFY_SOURCE=2>)
    if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
      set(WYRDLING_FORTIFIED ON)
    endif()
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
endif()
