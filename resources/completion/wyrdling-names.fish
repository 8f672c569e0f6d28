# fish completion for wyrdling-names: its options, their listed values, name files and sets.
# Options are read from the program's own --help and sets from its --list, as the bash and zsh
# completions read them, so all three follow the program.

function __wyrdling_names_sets --description 'The sets wyrdling-names knows by name'
    wyrdling-names --list 2>/dev/null | awk 'NR > 1 { print tolower($1) }'
end

# "  -n, --count <N>  How many ...": an option, its short form, its value and its description, which
# may go on over the lines below. A value of listed choices offers them; a FILE any file; any other
# value nothing.
function __wyrdling_names_add_option --argument-names short long value description
    set -l entry -c wyrdling-names -l $long -d $description
    test -n "$short"; and set -a entry -s $short
    if string match -q '*|*' -- "$value"
        set -a entry -x -a (string join ' ' (string split '|' -- $value))
    else if string match -q '*FILE*' -- "$value"
        set -a entry -r -F
    else if test -n "$value"
        set -a entry -x
    end
    complete $entry
end

set -l option
for line in (wyrdling-names --help 2>/dev/null) ''
    if string match -rq '^  (?:-(?<short>\w), )?--(?<long>[\w-]+)(?: <(?<value>[^>]*)>)?\s+(?<description>.*)$' -- $line
        set -q option[1]; and __wyrdling_names_add_option $option
        set option "$short" $long "$value" "$description"
    else if set -q option[1]; and string match -rq '^\s{3,}(?<more>\S.*)$' -- $line
        set option[4] "$option[4] $more"
    else if set -q option[1]
        __wyrdling_names_add_option $option
        set -e option
    end
end
functions -e __wyrdling_names_add_option

# Name files, and the sets by name in any case (fish matches them without case).
complete -c wyrdling-names -f -a '(__fish_complete_suffix .nam)'
complete -c wyrdling-names -f -a '(__wyrdling_names_sets)' -d 'set'
