# Installs the library for other programs (the component "dev"): the public headers, the static
# archive, a CMake package (find_package(Wyrdling) gives Wyrdling::core) and a pkg-config file.
# Static, because the library is small, its interface is C++ templates and Qt value types that have
# no stable binary form to promise under a SONAME, and a game that links it is then one file less.
include(CMakePackageConfigHelpers)

set(WYRDLING_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Wyrdling)
install(TARGETS wyrdling_core EXPORT WyrdlingTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/wyrdling DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev)
install(EXPORT WyrdlingTargets NAMESPACE Wyrdling:: DESTINATION ${WYRDLING_CMAKE_DIR} COMPONENT dev)

configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/WyrdlingConfig.cmake.in
  ${PROJECT_BINARY_DIR}/WyrdlingConfig.cmake INSTALL_DESTINATION ${WYRDLING_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/WyrdlingConfigVersion.cmake
  VERSION ${WYRDLING_USER_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/WyrdlingConfig.cmake ${PROJECT_BINARY_DIR}/WyrdlingConfigVersion.cmake
  DESTINATION ${WYRDLING_CMAKE_DIR} COMPONENT dev)

# The prefix is found from the file's own place, so an installation can move (or be unpacked anywhere).
set(WYRDLING_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH WYRDLING_PC_PREFIX /${WYRDLING_PC_DIR} /)
string(REGEX REPLACE "/$" "" WYRDLING_PC_PREFIX "${WYRDLING_PC_PREFIX}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/wyrdling.pc.in ${PROJECT_BINARY_DIR}/wyrdling.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/wyrdling.pc DESTINATION ${WYRDLING_PC_DIR} COMPONENT dev)
