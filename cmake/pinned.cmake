file(GLOB core_headers CONFIGURE_DEPENDS src/core/*.h)
add_custom_command(OUTPUT ${generated}/pinned.stamp BYPRODUCTS ${generated}/standin/pinned.h ${generated}/standin/pinned.cpp
    COMMAND python3 ${PROJECT_SOURCE_DIR}/cmake/pinned.py ${PROJECT_SOURCE_DIR}/src ${generated}/standin
    COMMAND ${CMAKE_COMMAND} -E touch ${generated}/pinned.stamp
    DEPENDS ${core_headers} cmake/pinned.py)
target_sources(standin PRIVATE ${generated}/pinned.stamp ${generated}/standin/pinned.cpp)
