# Compiler flags shared by every target of the project.
add_compile_options(-Wall -Wextra)
if(VARDEK_WERROR)
  add_compile_options(-Werror)
endif()
if(VARDEK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# vardek_library(name folder...): one static library made of every source in
# the given folders (each folder holds one subsystem or one backend).
function(vardek_library name)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()
