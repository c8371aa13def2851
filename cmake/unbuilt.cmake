file(GLOB_RECURSE contract_headers CONFIGURE_DEPENDS src/core/*.h src/standin/*.h)
set(generated ${PROJECT_BINARY_DIR}/generated)
add_custom_command(OUTPUT ${generated}/stamp BYPRODUCTS ${generated}/standin/unbuilt.h ${generated}/standin/unbuilt.cpp
    COMMAND python3 ${PROJECT_SOURCE_DIR}/cmake/unbuilt.py ${PROJECT_SOURCE_DIR}/src ${generated}/standin
    COMMAND ${CMAKE_COMMAND} -E touch ${generated}/stamp
    DEPENDS ${contract_headers} cmake/unbuilt.py)
target_sources(standin PRIVATE ${generated}/stamp ${generated}/standin/unbuilt.cpp)
target_include_directories(standin PUBLIC ${generated})
