# Copies the shipped content to OUT with three cars more in the catalogue: one first, one after
# the second and one last, each a copy of the hatch under an id of its own. The sessions name
# cars by their ids, so each of them passes on this content as on the shipped one.
#   cmake -DCONTENT=content -DOUT=dir -P ExtraCarsContent.cmake
file(REMOVE_RECURSE "${OUT}")
file(COPY "${CONTENT}/" DESTINATION "${OUT}")

file(READ "${OUT}/resources/Cars/Car_hatch.template.json" hatch)
function(car id open price out)
  string(JSON template SET "${hatch}" root name "\"Car_${id}\"")
  file(WRITE "${OUT}/resources/Cars/Car_${id}.template.json" "${template}")
  set(${out} "{\"openOnStart\": ${open}, \"price\": ${price}, \"id\": \"${id}\", \"vehicle\": \"Cars/Car_${id}\"}"
      PARENT_SCOPE)
endfunction()
car(van true 0 first)
car(coupe false 1500 middle)
car(roadster false 1800 last)

set(file "${OUT}/resources/SO/Trakon_DemoVehicles.asset.json")
file(READ "${file}" catalogue)
string(JSON count LENGTH "${catalogue}" vehileContainerDatas)
set(cars "${first}")
math(EXPR end "${count} - 1")
foreach(i RANGE ${end})
  string(JSON entry GET "${catalogue}" vehileContainerDatas ${i})
  string(APPEND cars ", ${entry}")
  if(i EQUAL 1)
    string(APPEND cars ", ${middle}")
  endif()
endforeach()
string(JSON catalogue SET "${catalogue}" vehileContainerDatas "[${cars}, ${last}]")
file(WRITE "${file}" "${catalogue}")
