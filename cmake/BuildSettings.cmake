# Build settings shown by the window: the site administrator's name and the maker's web
# address. Neutral placeholders by default; set them with -D at configure time.
set(VESTREL_ADMIN_SURNAME "Иванов" CACHE STRING "Administrator's surname (Label8)")
set(VESTREL_ADMIN_GIVEN_NAME "Иван" CACHE STRING "Administrator's given name (Label9)")
set(VESTREL_ADMIN_PATRONYMIC "Иванович" CACHE STRING "Administrator's patronymic (Label10)")
set(VESTREL_WEB_ADDRESS "www.example.org" CACHE STRING "Maker's web address (Edit5)")
