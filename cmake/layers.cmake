# add_layer(<folder> [<layers it stands on>...])
#
# Makes one library of the sources in a folder. Each layer publishes an include directory that holds
# nothing but a link to its own folder, so an #include of a layer that is not listed fails to build.
function(add_layer folder)
  get_filename_component(name ${folder} NAME)
  get_filename_component(parent ${folder} DIRECTORY)
  set(include_root ${PROJECT_BINARY_DIR}/layers/${name})
  if(NOT parent)
    file(MAKE_DIRECTORY ${include_root})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${include_root}/${folder} SYMBOLIC)
  endif()

  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
