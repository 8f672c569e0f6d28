# wyrdling_windows_resources(<target> <description>): gives a Windows program its icon, version
# resource and manifest, made from the project's version.
function(wyrdling_windows_resources target description)
  set(WYRDLING_PROGRAM_NAME ${target})
  set(WYRDLING_PROGRAM_DESCRIPTION "${description}")
  set(WYRDLING_ICON ${PROJECT_SOURCE_DIR}/resources/pictures/icon.ico)
  set(WYRDLING_MANIFEST ${PROJECT_SOURCE_DIR}/resources/windows/wyrdling.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/resources/windows/program.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()
