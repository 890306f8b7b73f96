# What the scripts that check the sources share: `check` adds to `faults` each line of the files that matches a
# pattern, with the file's place in the checkout and what the line breaks.

set(faults "")
function(check pattern description)
    foreach(file ${ARGN})
        file(STRINGS ${file} lines REGEX "${pattern}")
        foreach(line ${lines})
            file(RELATIVE_PATH shown ${ROOT} ${file})
            string(APPEND faults "${shown}: ${line}  (${description})\n")
        endforeach()
    endforeach()
    set(faults "${faults}" PARENT_SCOPE)
endfunction()
