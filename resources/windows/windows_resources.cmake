# wyrdling_windows_resource_file(<program> <description> <file>): writes the Windows resource script
# of a program: its icon, version resource and manifest, made from the project's version.
function(wyrdling_windows_resource_file program description file)
  set(WYRDLING_PROGRAM_NAME ${program})
  set(WYRDLING_PROGRAM_DESCRIPTION "${description}")
  set(WYRDLING_ICON ${PROJECT_SOURCE_DIR}/resources/pictures/icon.ico)
  set(WYRDLING_MANIFEST ${PROJECT_SOURCE_DIR}/resources/windows/wyrdling.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/resources/windows/program.rc.in ${file} @ONLY)
endfunction()

# wyrdling_windows_resources(<target> <description>): gives a Windows program those resources.
function(wyrdling_windows_resources target description)
  wyrdling_windows_resource_file(${target} "${description}" ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()
